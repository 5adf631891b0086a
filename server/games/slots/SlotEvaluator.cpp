/*
 * Turns three reel stops into a row of the pay table. evaluate picks the rules by the machine's
 * value; each rule set counts how often a symbol shows and derives v, which winningRow turns into
 * an index from the top. The scans cover symbols - 2 down to 1, so symbol 0 and the highest
 * symbol, symbols - 1, win nothing by themselves.
 */
#include "SlotEvaluator.h"

#include <algorithm>

namespace kelvary {

namespace {

constexpr int REEL_1 = 0;
constexpr int REEL_2 = 1;
constexpr int REEL_3 = 2;
constexpr int ALL_REELS = 3;
constexpr int TWICE = 2;
constexpr int ONCE = 1;
constexpr int SYMBOL_1 = 1;
constexpr int SYMBOL_2 = 2;
constexpr int SYMBOL_3 = 3;

// The rows, counted from the bottom, that particular pictures win.
constexpr int V_TWO_THREE_TWO = 8;     // ZidAri: exactly 2, 3, 2
constexpr int V_THREE_TWOS = 9;        // ZidAri
constexpr int V_THREE_ONES = 10;       // ZidAri
constexpr int V_TOP_AFTER_TWO_TWOS = 5;  // ZozeruRazozada: 2, 2 and the top symbol
constexpr int V_TOP_TWICE_AFTER_TWO = 4; // ZozeruRazozada: 2 and the top symbol twice
constexpr int V_TOP_OUTER_REELS = 2;     // ZozeruRazozada: the top symbol on reels 1 and 3
constexpr int V_THREE_TOP = 3;           // ZozeruRazozada

int count(const SlotEvaluator::Stops& stops, int symbol)
{
    return static_cast<int>(std::count(stops.begin(), stops.end(), symbol));
}

}  // namespace

int SlotEvaluator::evaluate(const SlotVariation& machine, const Stops& stops)
{
    switch (machine.value) {
    case SlotVariation::ZID_ARI: return zidAri(machine.symbols, stops);
    case SlotVariation::ZOZERU_RAZOZADA: return zozeruRazozada(machine.symbols, stops);
    case SlotVariation::BONUS: return bonusMachine(machine.symbols, stops);
    // Every value without a case of its own is judged by these rules.
    default: return rozurIvira(machine.symbols, stops);
    }
}

int SlotEvaluator::winningRow(const SlotVariation& machine, const Stops& stops)
{
    const int v = evaluate(machine, stops);
    // With 10 rows, v = 10 gives row 0, the top one, and v = 1 gives row 9. A v of 0 must not
    // reach the subtraction, as it would give an index one past the last row.
    return v >= 1 ? static_cast<int>(machine.rowAmounts.size()) - v : -1;
}

// The symbols are scanned from the second highest down to 1; each match replaces the result so far.

int SlotEvaluator::zidAri(int symbols, const Stops& stops)
{
    const int top = symbols - 2;
    int v = 0;
    for (int symbol = top; symbol >= SYMBOL_1; --symbol) {
        const int shown = count(stops, symbol);
        // The top symbol pays by how often it shows, wherever it stands, so it fills v = 1 to 3.
        if (symbol == top && shown > 0)
            v = shown;
        else if (symbol >= SYMBOL_3 && symbol <= symbols - 3 && shown == ALL_REELS)
            v = symbols - symbol + 1;
        else if (symbol == SYMBOL_2 && stops == Stops{SYMBOL_2, SYMBOL_3, SYMBOL_2})
            v = V_TWO_THREE_TWO;
        else if (symbol == SYMBOL_2 && shown == ALL_REELS)
            v = V_THREE_TWOS;
        else if (symbol == SYMBOL_1 && shown == ALL_REELS)
            v = V_THREE_ONES;
    }
    return v;
}

int SlotEvaluator::zozeruRazozada(int symbols, const Stops& stops)
{
    const int top = symbols - 2;
    int v = 0;
    for (int symbol = top; symbol >= SYMBOL_1; --symbol) {
        const int shown = count(stops, symbol);
        if (symbol == top && shown == ONCE) {
            v = stops[REEL_1] == SYMBOL_2 && stops[REEL_2] == SYMBOL_2 ? V_TOP_AFTER_TWO_TWOS : ONCE;
        } else if (symbol == top && shown == TWICE) {
            // Two top symbols are judged by position: on reels 1 and 3 they give 2, and on reels 2
            // and 3 behind a 2 they give 4. The other arrangements give 1, the same as a single
            // top symbol without two 2s before it.
            if (stops[REEL_1] == top && stops[REEL_3] == top)
                v = V_TOP_OUTER_REELS;
            else
                v = stops[REEL_1] == SYMBOL_2 ? V_TOP_TWICE_AFTER_TWO : ONCE;
        } else if (symbol == top && shown == ALL_REELS) {
            v = V_THREE_TOP;
        } else if (symbol < top && shown == ALL_REELS) {
            // The rows below are taken by wins with the top symbol, so three of a lower symbol
            // start at 6: with 9 symbols, three 6s give 6 and three 1s give 11.
            v = symbols - symbol + 3;
        }
    }
    return v;
}

int SlotEvaluator::bonusMachine(int symbols, const Stops& stops)
{
    const int top = symbols - 2;
    int v = 0;
    for (int symbol = top; symbol >= SYMBOL_1; --symbol) {
        const int shown = count(stops, symbol);
        // One, two or three top symbols all give the bottom row; three of the next lower symbol,
        // symbols - 3, give v = 2.
        if (symbol == top && shown > 0)
            v = 1;
        else if (symbol < top && shown == ALL_REELS)
            v = symbols - symbol - 1;
    }
    return v;
}

int SlotEvaluator::rozurIvira(int symbols, const Stops& stops)
{
    const int top = symbols - 2;
    int v = 0;
    for (int symbol = top; symbol >= SYMBOL_1; --symbol) {
        const int shown = count(stops, symbol);
        // Tested first so that three top symbols also use this formula: symbols - (symbols - 2) +
        // 1 = 3, right after the 1 and 2 for one and two of them.
        if (shown == ALL_REELS)
            v = symbols - symbol + 1;
        else if (symbol == top && (shown == ONCE || shown == TWICE))
            v = shown;
    }
    return v;
}

}  // namespace kelvary
