#pragma once

#include "options/OptionsFile.h"
#include "options/SpeedFactors.h"

#include "gui/EventListener.h"
#include "gui/ZContainer.h"

#include <array>
#include <filesystem>
#include <memory>

namespace zvt {
class Button;
class Label;
class Line;
class Picture;
class Scrollbar;
class SoundManager;
}  // namespace zvt

namespace tabrina {

// The options dialog: music and sound on or off with their volumes, and the game speed. The
// choices are applied at once, kept in "options.dat" (read when the dialog is made, written
// when it is destroyed), and cancel returns to what was set when the dialog opened.
class Options : public zvt::ZContainer, public zvt::EventListener {
public:
    static constexpr const char* kPrefix = "zvt.controls.options";
    static constexpr std::int32_t kDefaultOffset = 10;

    // Without a sound manager the choices are kept and stored all the same. The dialog is
    // installed as the frame's options panel when a frame exists.
    Options(zvt::SoundManager* sounds, std::filesystem::path file);
    ~Options() override;

    void show();
    void hide();
    bool isOpen() const { return open_; }
    const OptionsState& state() const { return state_; }

    void onEvent(const zvt::Event& event) override;

private:
    struct SoundSwitch {
        std::unique_ptr<zvt::Button> on;
        std::unique_ptr<zvt::Button> off;
        std::unique_ptr<zvt::Scrollbar> slider;
    };
    enum class Channel { Music, Sound };

    void build();
    void buildSwitch(SoundSwitch& soundSwitch, std::string_view name);
    zvt::Button& addButton(std::unique_ptr<zvt::Button>& slot, std::string_view prefix);
    void layOut();
    void placeSlider(const SoundSwitch& soundSwitch);

    void selectLevel(SpeedLevel level);
    void setMuted(Channel channel, Muted muted);
    void setVolumeFromSlider(Channel channel);
    void applySound() const;
    void refresh();
    void refreshSwitch(const SoundSwitch& soundSwitch, Muted muted);
    void accept();
    void cancel();

    zvt::SoundManager* sounds_;
    std::filesystem::path file_;
    SpeedFactors factors_;
    OptionsState state_;
    OptionsState saved_;
    std::int32_t offset_ = kDefaultOffset;
    std::int32_t sliderOffset_ = kDefaultOffset;
    bool open_ = false;
    bool installed_ = false;

    std::unique_ptr<zvt::Picture> background_;
    std::unique_ptr<zvt::Label> title_;
    std::unique_ptr<zvt::Line> separator_;
    SoundSwitch music_;
    SoundSwitch sound_;
    std::unique_ptr<zvt::Label> gameSpeed_;
    std::array<std::unique_ptr<zvt::Button>, kSpeedLevelCount> speeds_;
    std::unique_ptr<zvt::Label> version_;
    std::unique_ptr<zvt::Button> ok_;
    std::unique_ptr<zvt::Button> cancel_;
};

}  // namespace tabrina
