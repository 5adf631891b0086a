/*
 * Builds the button bars of a layout table from the table's name and switches them as a betting
 * round moves on. A round runs through openBetting(), closeBetting(), showResult() and
 * continued(), each of which touches just the bars that change at that point.
 */
#include "TableBars.h"

#include <string>

namespace tabrina {

namespace {

std::unique_ptr<zvt::ButtonBar> barOf(std::string_view tableName, std::string_view name)
{
    return std::make_unique<zvt::ButtonBar>(std::string(tableName) + "." + std::string(name), zvt::Orientation::Horizontal);
}

}  // namespace

TableBars::TableBars(std::string_view tableName, ActionBarName action)
    : chipBar_(barOf(tableName, "theChipBar")),
      actionBar_(barOf(tableName, action == ActionBarName::Spin ? "theSpinBar" : "theShakeBar")),
      lastBetBar_(barOf(tableName, "theLastBetBar")),
      continueBar_(barOf(tableName, "theClicktoContinueBar")),
      continueButton_(std::make_unique<zvt::Button>(std::string(tableName) + ".Clicktocontinuebutton"))
{
    // The bar must hold its button before layout() runs, or the button would have no part in the
    // arrangement.
    continueBar_->buttons().addChild(*continueButton_);
    continueBar_->buttons().layout(0);
}

TableBars::~TableBars() = default;

void TableBars::openBetting(bool actionAllowed, bool lastBetOffered)
{
    chipBar_->show(true);
    actionBar_->show(actionAllowed);
    lastBetBar_->show(lastBetOffered);
    continueBar_->show(false);
}

void TableBars::closeBetting()
{
    // The action bar is left as it is here; showAction() switches it separately.
    chipBar_->show(false);
    lastBetBar_->show(false);
}

void TableBars::showResult() { continueBar_->show(true); }

void TableBars::continued() { continueBar_->show(false); }

}  // namespace tabrina
