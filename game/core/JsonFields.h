#pragma once

// CASTAWAY_JSON_FIELDS(a, b, c) inside a record declares its JSON members: one per field, named
// after the field, in the order given (which is the declaration order). JsonMapping.h reads and
// writes every record through this one list.
#define CASTAWAY_JSON_FIELDS(...)                                                                            \
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {                  \
        CASTAWAY_FOR_EACH(CASTAWAY_JSON_FIELD, __VA_ARGS__)                                                  \
    }

#define CASTAWAY_JSON_FIELD(field) visit(#field, self.field);

#define CASTAWAY_PARENS ()
#define CASTAWAY_EXPAND(...)                                                                                 \
    CASTAWAY_EXPAND3(CASTAWAY_EXPAND3(CASTAWAY_EXPAND3(CASTAWAY_EXPAND3(__VA_ARGS__))))
#define CASTAWAY_EXPAND3(...)                                                                                \
    CASTAWAY_EXPAND2(CASTAWAY_EXPAND2(CASTAWAY_EXPAND2(CASTAWAY_EXPAND2(__VA_ARGS__))))
#define CASTAWAY_EXPAND2(...)                                                                                \
    CASTAWAY_EXPAND1(CASTAWAY_EXPAND1(CASTAWAY_EXPAND1(CASTAWAY_EXPAND1(__VA_ARGS__))))
#define CASTAWAY_EXPAND1(...) __VA_ARGS__
#define CASTAWAY_FOR_EACH(macro, ...) __VA_OPT__(CASTAWAY_EXPAND(CASTAWAY_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CASTAWAY_FOR_EACH_STEP(macro, first, ...)                                                            \
    macro(first) __VA_OPT__(CASTAWAY_FOR_EACH_AGAIN CASTAWAY_PARENS(macro, __VA_ARGS__))
#define CASTAWAY_FOR_EACH_AGAIN() CASTAWAY_FOR_EACH_STEP
