/*
 * Runs the options dialog around one record of choices, state_, and a snapshot of it, saved_, to
 * which cancelling returns. Clicks and slider moves arrive in onEvent, change state_ and go
 * straight to the sound manager or the speed factors, so the player hears and sees a choice before
 * accepting it. The constructor builds and lays out the controls before it reads the stored
 * choices, since refreshing needs the controls. Sliders answer a programmed move with an event of
 * their own, which refresh has to allow for.
 */
#include "options/Options.h"

#include "audio/SoundManager.h"
#include "audio/Voice.h"
#include "base/ConfigManager.h"
#include "base/Log.h"
#include "gui/Button.h"
#include "gui/Frame.h"
#include "gui/Label.h"
#include "gui/Line.h"
#include "gui/Picture.h"
#include "gui/RootPane.h"
#include "gui/Scrollbar.h"

#include <algorithm>
#include <string>

namespace tabrina {

namespace {

constexpr const char* kSource = "client/shell/Options";
constexpr const char* kSeparator = "zvt.controls";
constexpr std::int32_t kNoFade = 0;
constexpr std::int32_t kBackgroundDepth = 0;
constexpr std::int32_t kControlDepth = 1;

std::string key(std::string_view name)
{
    return std::string(Options::kPrefix) + "." + std::string(name);
}

std::string caption(std::string_view name, std::string_view fallback)
{
    const char* text = zvt::ConfigManager::getString(Options::kPrefix, name);
    return std::string(text == nullptr ? fallback : text);
}

// On means muted here, because the result feeds the sound manager's mute setters.
zvt::Switch toSwitch(Muted muted)
{
    return muted == Muted::Yes ? zvt::Switch::On : zvt::Switch::Off;
}

// Gives the slider's place in its range as a fraction: value 50 between 0 and 200 gives 0.25. An
// empty range gives 0 rather than a division by zero.
float sliderFraction(const zvt::Scrollbar& slider)
{
    const std::int32_t range = slider.getMaximum() - slider.getMinimum();
    if (range <= 0)
        return 0.0F;
    return static_cast<float>(slider.getValue() - slider.getMinimum()) / static_cast<float>(range);
}

}  // namespace

Options::Options(zvt::SoundManager* sounds, std::filesystem::path file)
    : ZContainer(kPrefix), sounds_(sounds), file_(std::move(file)), factors_(kPrefix)
{
    setName(kPrefix);
    zvt::ConfigManager::getInt(kPrefix, "offset", offset_);
    zvt::ConfigManager::getInt(kPrefix, "slideroffset", sliderOffset_);
    // A missing or non-positive configured gap falls back to the default, so neighbouring controls
    // keep at least one unit between them.
    if (offset_ < 1)
        offset_ = kDefaultOffset;
    if (sliderOffset_ < 1)
        sliderOffset_ = kDefaultOffset;
    build();
    layOut();

    // A valid file wins over the sound manager's present volumes. Without a file only the volumes
    // are taken over; the mute flags and the speed level keep the defaults of OptionsState.
    if (const std::optional<OptionsState> stored = OptionsFile::load(file_)) {
        state_ = *stored;
    } else if (sounds_ != nullptr) {
        state_.musicVolume = sounds_->getMusicVolume();
        state_.soundVolume = sounds_->getSoundVolume();
    }
    saved_ = state_;
    factors_.apply(state_.level);
    applySound();
    refresh();
    // installed_ records that the frame's root knows this dialog; show and hide leave the frame
    // alone otherwise.
    if (zvt::Frame* frame = zvt::Frame::current()) {
        frame->root().installOptions(*this);
        installed_ = true;
    }
}

// Writes state_, the choices in force, whether or not the dialog was accepted before it ended. A
// failed write is only logged.
Options::~Options()
{
    hide();
    if (!OptionsFile::store(file_, state_))
        zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Could not write %s.", OptionsFile::kFileName);
}

// ---- building ----

void Options::build()
{
    background_ = std::make_unique<zvt::Picture>(key("Background"));
    // The background is the dialog's own face, whatever its picture's size.
    background_->setLocation(0, 0);
    background_->setSize(getWidth(), getHeight());
    addChild(*background_, kBackgroundDepth);
    title_ = std::make_unique<zvt::Label>(key("Controls.Title"));
    addChild(*title_, kControlDepth);
    separator_ = std::make_unique<zvt::Line>(kSeparator);
    addChild(*separator_, kControlDepth);
    buildSwitch(music_, "Music");
    buildSwitch(sound_, "Sound");
    gameSpeed_ = std::make_unique<zvt::Label>(key("Controls.GameSpeed"));
    addChild(*gameSpeed_, kControlDepth);
    for (std::size_t i = 0; i < kSpeedLevelCount; ++i)
        addButton(speeds_[i], key("Controls." + std::string(SpeedFactors::kNames[i])));
    version_ = std::make_unique<zvt::Label>(key("Controls.Version"));
    addChild(*version_, kControlDepth);
    addButton(ok_, key("Controls.OK")).setText(caption("Strings.OK", "OK"));
    addButton(cancel_, key("Controls.Cancel")).setText(caption("Strings.CANCEL", "CANCEL"));
}

void Options::buildSwitch(SoundSwitch& soundSwitch, std::string_view name)
{
    addButton(soundSwitch.on, key("Controls." + std::string(name) + "On"));
    addButton(soundSwitch.off, key("Controls." + std::string(name) + "Off"));
    // Both sliders are built from the same "SlideBar" settings, so they are told apart by the name
    // set next.
    soundSwitch.slider = std::make_unique<zvt::Scrollbar>(key("Controls.SlideBar"), zvt::Orientation::Horizontal);
    soundSwitch.slider->setName(key("Controls." + std::string(name) + "Volume"));
    addChild(*soundSwitch.slider, kControlDepth);
    soundSwitch.slider->valueEvents().addListener(*this);
}

// The slot owns the button, and the dialog listens to its clicks. The returned reference lets the
// caller set a caption straight away.
zvt::Button& Options::addButton(std::unique_ptr<zvt::Button>& slot, std::string_view prefix)
{
    slot = std::make_unique<zvt::Button>(prefix);
    slot->setName(prefix);
    addChild(*slot, kControlDepth);
    slot->actionEvents().addListener(*this);
    return *slot;
}

// The sliders stand beside their switches; the speed buttons follow the first one in a row.
void Options::layOut()
{
    placeSlider(music_);
    placeSlider(sound_);
    // Starts at 1 because the first button keeps its configured place. Each later one reads the
    // position just given to its predecessor, so the order matters: after a button at x 100 with
    // width 40 and a gap of 10, the next stands at 150.
    for (std::size_t i = 1; i < kSpeedLevelCount; ++i) {
        const zvt::Button& previous = *speeds_[i - 1];
        speeds_[i]->setLocation(previous.getX() + previous.getWidth() + offset_, previous.getY());
    }
    setLocation((kScreenWidth - getWidth()) / 2, (kScreenHeight - getHeight()) / 2);
}

// Centres the slider vertically on its switch and shortens it where it would reach past the
// dialog's right margin. With a switch at x 50, width 30 and a gap of 10 the slider starts at 90;
// in a dialog 200 wide with offset_ 10 it may be at most 100 wide.
void Options::placeSlider(const SoundSwitch& soundSwitch)
{
    const zvt::Button& on = *soundSwitch.on;
    zvt::Scrollbar& slider = *soundSwitch.slider;
    const std::int32_t x = on.getX() + on.getWidth() + sliderOffset_;
    slider.setLocation(x, on.getY() + (on.getHeight() - slider.getHeight()) / 2);
    slider.setWidth(std::min(slider.getWidth(), getWidth() - x - offset_));
}

// ---- choices ----

void Options::onEvent(const zvt::Event& event)
{
    if (event.type == zvt::SCROLLBAR_CHANGED) {
        if (event.source == music_.slider.get())
            setVolumeFromSlider(Channel::Music);
        else if (event.source == sound_.slider.get())
            setVolumeFromSlider(Channel::Sound);
        return;
    }
    if (event.type != zvt::CLICKED)
        return;
    const zvt::Component* source = event.source;
    // The "on" button is the one visible while the channel sounds, so clicking it mutes, and
    // clicking "off" brings the sound back.
    if (source == music_.on.get() || source == music_.off.get())
        setMuted(Channel::Music, source == music_.on.get() ? Muted::Yes : Muted::No);
    else if (source == sound_.on.get() || source == sound_.off.get())
        setMuted(Channel::Sound, source == sound_.on.get() ? Muted::Yes : Muted::No);
    else if (source == ok_.get())
        accept();
    else if (source == cancel_.get())
        cancel();
    for (std::size_t i = 0; i < kSpeedLevelCount; ++i) {
        if (source == speeds_[i].get())
            selectLevel(static_cast<SpeedLevel>(i));
    }
}

// Takes the snapshot that cancel returns to, so it must run before the player can change anything.
void Options::show()
{
    saved_ = state_;
    refresh();
    open_ = true;
    if (zvt::Frame* frame = installed_ ? zvt::Frame::current() : nullptr)
        frame->root().showOptions(true);
}

void Options::hide()
{
    open_ = false;
    if (zvt::Frame* frame = installed_ ? zvt::Frame::current() : nullptr)
        frame->root().showOptions(false);
}

void Options::selectLevel(SpeedLevel level)
{
    state_.level = level;
    factors_.apply(level);
    refresh();
}

// Leaves the volume untouched, so unmuting returns to the level set before.
void Options::setMuted(Channel channel, Muted muted)
{
    (channel == Channel::Music ? state_.musicMuted : state_.soundMuted) = muted;
    applySound();
    refresh();
}

// A volume of nothing mutes; raising it from nothing unmutes.
void Options::setVolumeFromSlider(Channel channel)
{
    const SoundSwitch& soundSwitch = channel == Channel::Music ? music_ : sound_;
    float& volume = channel == Channel::Music ? state_.musicVolume : state_.soundVolume;
    Muted& muted = channel == Channel::Music ? state_.musicMuted : state_.soundMuted;
    // The old volume decides about unmuting, so it is read before being overwritten. Going from 0
    // to 0.3 unmutes, while going from 0.5 to 0.3 leaves a muted channel muted.
    const float previous = volume;
    volume = std::clamp(sliderFraction(*soundSwitch.slider), 0.0F, 1.0F);
    if (volume <= 0.0F)
        muted = Muted::Yes;
    else if (previous <= 0.0F)
        muted = Muted::No;
    applySound();
    // Only the switch needs redrawing, as the slider already stands where it was moved.
    refreshSwitch(soundSwitch, muted);
}

void Options::applySound() const
{
    if (sounds_ == nullptr)
        return;
    sounds_->setMusicVolume(state_.musicVolume, kNoFade);
    sounds_->setSoundVolume(state_.soundVolume);
    sounds_->setMusicMuted(toSwitch(state_.musicMuted));
    sounds_->setSoundsMuted(toSwitch(state_.soundMuted));
}

// Brings every control in line with state_ and ends with state_ unchanged, although moving the
// sliders calls back into onEvent.
void Options::refresh()
{
    for (std::size_t i = 0; i < kSpeedLevelCount; ++i)
        speeds_[i]->setToggled(static_cast<SpeedLevel>(i) == state_.level);
    refreshSwitch(music_, state_.musicMuted);
    refreshSwitch(sound_, state_.soundMuted);
    const auto placeSliderAt = [](zvt::Scrollbar& slider, float volume) {
        const std::int32_t range = slider.getMaximum() - slider.getMinimum();
        // Adding 0.5 rounds to the nearest step: volume 0.256 on a range of 0 to 100 gives 26, not
        // 25.
        const std::int32_t value = slider.getMinimum() + static_cast<std::int32_t>(volume * static_cast<float>(range) + 0.5F);
        if (value != slider.getValue())
            slider.setValue(value);
    };
    // Placing a slider reports a change back; it lands on the same volume.
    const OptionsState kept = state_;
    placeSliderAt(*music_.slider, kept.musicVolume);
    placeSliderAt(*sound_.slider, kept.soundVolume);
    // The callback stores the volume rounded to a slider step and may mute: 0.004 on a range of 0
    // to 100 lands on 0. Restoring the copy undoes this in state_, and applySound then sends the
    // exact values again.
    state_ = kept;
    applySound();
}

// Exactly one of the two buttons shows, and that alone tells the state, so neither is left
// toggled.
void Options::refreshSwitch(const SoundSwitch& soundSwitch, Muted muted)
{
    soundSwitch.on->setShowing(muted == Muted::No);
    soundSwitch.off->setShowing(muted == Muted::Yes);
    soundSwitch.on->setToggled(false);
    soundSwitch.off->setToggled(false);
}

// The choices are already in force; accepting only moves the snapshot up to them. The file is
// written later, by the destructor.
void Options::accept()
{
    saved_ = state_;
    hide();
}

// Restores state_ first, because the steps after it read from it. They are needed since the
// rejected choices were already applied while the dialog was open.
void Options::cancel()
{
    state_ = saved_;
    factors_.apply(state_.level);
    applySound();
    refresh();
    hide();
}

}  // namespace tabrina
