#pragma once

#include "gui/Button.h"
#include "gui/EventListener.h"
#include "gui/Label.h"
#include "gui/MessageBoxComponent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zvt {

// The modal question of the client: a message and the buttons of its kind (0 OK; 1 OK, Cancel;
// 2 Abort, Retry, Ignore; 3 Yes, No, Cancel; 4 Yes, No; 5 Retry, Cancel). A click on a button
// broadcasts CLICKED with b = its result code (1 OK ... 7 No) on the result source.
class MessageBox : public MessageBoxComponent, public EventListener {
public:
    static constexpr std::int32_t kLastKind = 5;
    static constexpr std::size_t kButtonCount = 7;

    // The container keys, the buttons "MessageBox.Buttons.<ok|cancel|abort|retry|ignore|yes|no>"
    // (each keeps its configured y), "MessageBox.ButtonSpacingX" and the label "MessageBox.Message".
    explicit MessageBox(std::string_view prefix);
    ~MessageBox() override;

    // A kind beyond the last is taken as the last.
    void setKind(std::int32_t kind) override;
    std::int32_t kind() const { return kind_; }
    void setText(std::string_view utf8) override;
    std::string getText() const override { return message_.getText(); }
    // The button of a result code (1 OK ... 7 No).
    Button& button(std::int32_t result) { return *buttons_[static_cast<std::size_t>(result - 1)]; }

    void layout(std::int32_t) override {}
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;
    void onEvent(const Event& event) override;

private:
    std::array<std::unique_ptr<Button>, kButtonCount> buttons_;
    Label message_;
    std::int32_t spacingX_ = 0;
    std::int32_t kind_ = 0;
};

}  // namespace zvt
