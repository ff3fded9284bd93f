/*
 * Cuts script text into numbered lines, each a command word with its arguments. ParseScenario
 * skips blank lines and comments and has SplitWords divide the rest, which also records the words
 * that were quoted. Parsing stops at the first unterminated quote; the lines before it stay in the
 * result, so a caller should check error before using them.
 */
#include "app/scenario/ScenarioLine.h"

namespace castaway {

namespace {

bool IsSpace(char c) {
    // Counting the carriage return as a space lets scripts with Windows line ends parse the same
    // way.
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits one line; false on an unterminated quote.
bool SplitWords(std::string_view text, std::vector<std::string>& words, std::vector<bool>& quoted) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i == text.size()) break;
        std::string word;
        // One entry is added for each word, so after a successful split both vectors have the same
        // length and order.
        quoted.push_back(text[i] == '"');
        // A quote is special only at the start of a word: a"b stays one word, while "a"b becomes
        // the two words a and b.
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
                word += c;
            }
            if (!closed) return false;
        } else {
            while (i < text.size() && !IsSpace(text[i]))
                word += text[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

} // namespace

ScenarioParseResult ParseScenario(std::string_view script) {
    ScenarioParseResult result;
    int number = 0;
    while (!script.empty()) {
        const size_t end = script.find('\n');
        std::string_view text = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Blank lines and comments are counted too, so the number matches the line in an editor,
        // starting at 1.
        ++number;
        size_t first = 0;
        while (first < text.size() && IsSpace(text[first]))
            ++first;
        // A # opens a comment only as the first character after the indent; later in a line it is
        // part of a word.
        if (first == text.size() || text[first] == '#') continue;
        std::vector<std::string> words;
        std::vector<bool> quoted;
        if (!SplitWords(text.substr(first), words, quoted)) {
            result.error = "unterminated quote";
            result.errorLine = number;
            return result;
        }
        // The line has a character that is not a space, so there is at least one word and front()
        // is valid.
        ScenarioLine line{number, std::move(words.front()), {}, {}};
        line.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        // Dropping the first flag along with the command keeps args and quoted aligned: goto "Old
        // Tree" 2 gives Old Tree and 2 with true and false.
        line.quoted.assign(quoted.begin() + 1, quoted.end());
        result.lines.push_back(std::move(line));
    }
    return result;
}

} // namespace castaway
