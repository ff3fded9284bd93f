/*
 * Orders header names by folding ASCII A to Z to lower case, so "Content-Type" and "content-type"
 * reach the same HttpHeaders entry.
 */
#include "engine/platform/HttpResponse.h"

#include <algorithm>

namespace engine {

namespace {
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

} // namespace engine
