#pragma once

#include "gui/Button.h"
#include "gui/ButtonBar.h"

#include <memory>
#include <string_view>

namespace tabrina {

// The name of the bar that holds a layout table's main action.
enum class ActionBarName { Spin, Shake };

// The button bars a layout table slides in and out around its Gamebar: the chip bar
// ("<table>.theChipBar"), the action bar ("<table>.theSpinBar" or "<table>.theShakeBar"), the
// last-bet bar ("<table>.theLastBetBar") and the click-to-continue bar
// ("<table>.theClicktoContinueBar") with its button ("<table>.Clicktocontinuebutton"). The
// table adds the bars where it wants them and listens to the continue button.
class TableBars {
public:
    TableBars(std::string_view tableName, ActionBarName action);
    TableBars(const TableBars&) = delete;
    TableBars& operator=(const TableBars&) = delete;
    ~TableBars();

    zvt::ButtonBar& chipBar() { return *chipBar_; }
    zvt::ButtonBar& actionBar() { return *actionBar_; }
    zvt::ButtonBar& lastBetBar() { return *lastBetBar_; }
    zvt::ButtonBar& continueBar() { return *continueBar_; }
    zvt::Button& continueButton() { return *continueButton_; }

    // Betting opens: the chip bar comes, the action bar when the bets allow the action, the
    // last-bet bar when a last bet can be offered; the continue bar goes.
    void openBetting(bool actionAllowed, bool lastBetOffered);
    // The action was sent: the chip bar and the last-bet bar go.
    void closeBetting();
    // A result is up: the continue bar comes until continued().
    void showResult();
    void continued();
    void showAction(bool on) { actionBar_->show(on); }
    void showLastBet(bool on) { lastBetBar_->show(on); }

private:
    std::unique_ptr<zvt::ButtonBar> chipBar_;
    std::unique_ptr<zvt::ButtonBar> actionBar_;
    std::unique_ptr<zvt::ButtonBar> lastBetBar_;
    std::unique_ptr<zvt::ButtonBar> continueBar_;
    std::unique_ptr<zvt::Button> continueButton_;
};

}  // namespace tabrina
