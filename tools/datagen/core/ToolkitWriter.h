/*
 * A thin layer over one KeyWriter: callers pass a key prefix and a filled structure, and the
 * helper spells out the keys. The writer keeps no state of its own besides the reference, so calls
 * for different prefixes do not depend on one another through it. Helpers are const for that
 * reason, although they do write through the KeyWriter.
 */
#pragma once

#include "core/KeyWriter.h"
#include "core/ToolkitKeys.h"

#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// Writes the keys of the toolkit's objects below a prefix, one helper per kind of object,
// with the key names the objects' constructors read.
class ToolkitWriter {
public:
    // Stores a reference, so the KeyWriter must outlive this object. Copies of the writer feed the
    // same KeyWriter.
    explicit ToolkitWriter(KeyWriter& keys) : keys_(keys) {}

    // Gives non-const access even from a const writer, so callers can add keys that no helper
    // covers.
    KeyWriter& keys() const { return keys_; }

    void component(std::string_view prefix, const ComponentKeys& component) const;
    void font(std::string_view prefix, const FontSpec& font) const;
    void bitmap(std::string_view prefix, std::string_view file) const;
    void noBitmap(std::string_view prefix) const;
    void compound(std::string_view prefix, const CompoundArt& art) const;
    // A container's component keys and its border.
    void container(std::string_view prefix, const ComponentKeys& component, const std::optional<CompoundArt>& border) const;
    void zcontainer(std::string_view prefix, const ComponentKeys& component, std::string_view background) const;
    void picture(std::string_view prefix, const ComponentKeys& component, std::string_view file) const;
    void compoundPicture(std::string_view prefix, const ComponentKeys& component, const CompoundArt& art) const;
    // Writes pictures alone, without component keys; button adds those.
    void buttonSkin(std::string_view prefix, const ButtonSkin& skin) const;
    void button(std::string_view prefix, const ComponentKeys& component, const ButtonSkin& skin,
                const std::optional<SoundKeys>& click) const;
    // A button with no pictures that shows a text: the tables' labels.
    void textButton(std::string_view prefix, const ComponentKeys& component) const;
    // Takes no skin, so just component keys and the optional click sound are written.
    void invisibleButton(std::string_view prefix, const ComponentKeys& component, const std::optional<SoundKeys>& click) const;
    void label(std::string_view prefix, const LabelKeys& label) const;
    void animation(std::string_view prefix, const ComponentKeys& component, const AnimationKeys& animation) const;
    void sound(std::string_view prefix, const SoundKeys& sound) const;
    void music(std::string_view prefix, const SoundKeys& music) const;
    void randomSound(std::string_view prefix, const std::vector<SoundKeys>& sounds) const;
    void buttonBar(std::string_view prefix, const ButtonBarKeys& bar) const;
    void chipStack(std::string_view prefix, const ChipStackKeys& stack) const;
    void coinBar(std::string_view prefix, const CoinBarKeys& bar) const;
    void scrollbar(std::string_view prefix, const ScrollbarKeys& scrollbar) const;
    void progressBar(std::string_view prefix, const ProgressBarKeys& bar) const;
    void placement(std::string_view prefix, const Placement3D& placement) const;
    void image3D(std::string_view prefix, const ImageKeys3D& image) const;
    void dealer(std::string_view prefix, const DealerKeys& dealer) const;

private:
    void polygon(std::string_view prefix, const std::vector<Point>& points) const;
    // The arguments animations, top and bottom are key names below "<prefix>.Dealer", and index
    // selects the entry in all three.
    void dealerMove(std::string_view prefix, std::string_view animations, std::string_view top, std::string_view bottom,
                    std::size_t index, const DealerMove& move) const;

    KeyWriter& keys_;
};

// "<prefix>.<key>"
std::string joined(std::string_view prefix, std::string_view key);
// "<prefix>(<index>)"
std::string indexed(std::string_view prefix, std::size_t index);

}  // namespace datagen
