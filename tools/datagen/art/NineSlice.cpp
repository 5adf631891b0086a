/*
 * Splits a picture along its insets into up to nine PNG files, or stores it whole, and returns a
 * CompoundArt holding the file names and the size. Each piece goes through storePiece, which
 * crops, encodes and writes it. Corners take their size from the insets alone, while edges and
 * centre take what remains between them.
 */
#include "art/NineSlice.h"

#include "core/FileStore.h"

#include <string>

namespace datagen {

namespace {

std::string storePiece(FileStore& files, const Canvas& picture, Rect area, std::string_view base, std::string_view piece)
{
    // An empty name in the result marks a piece that does not exist, and no file is written for
    // it. A left inset of 0 thus drops nw, w and sw, and insets that use up the whole width drop
    // n, c and s.
    if (area.width <= 0 || area.height <= 0) {
        return {};
    }
    const std::string name = std::string(base) + "_" + std::string(piece) + ".png";
    files.write(name, picture.cropped(area).png(), FileKind::Image);
    return name;
}

}  // namespace

CompoundArt NineSlice::store(FileStore& files, const Canvas& picture, Insets insets, std::string_view base)
{
    const int w = picture.width();
    const int h = picture.height();
    // A 100 x 60 picture with insets left 10, right 20, top 8 and bottom 12 gives innerW 70,
    // innerH 40, eastX 80 and southY 48, so the pieces meet without gap or overlap.
    const int innerW = w - insets.left - insets.right;
    const int innerH = h - insets.top - insets.bottom;
    const int eastX = w - insets.right;
    const int southY = h - insets.bottom;
    CompoundArt art;
    art.size = {w, h};
    art.insets = insets;
    art.northwest = storePiece(files, picture, {0, 0, insets.left, insets.top}, base, "nw");
    art.north = storePiece(files, picture, {insets.left, 0, innerW, insets.top}, base, "n");
    art.northeast = storePiece(files, picture, {eastX, 0, insets.right, insets.top}, base, "ne");
    art.west = storePiece(files, picture, {0, insets.top, insets.left, innerH}, base, "w");
    art.center = storePiece(files, picture, {insets.left, insets.top, innerW, innerH}, base, "c");
    art.east = storePiece(files, picture, {eastX, insets.top, insets.right, innerH}, base, "e");
    art.southwest = storePiece(files, picture, {0, southY, insets.left, insets.bottom}, base, "sw");
    art.south = storePiece(files, picture, {insets.left, southY, innerW, insets.bottom}, base, "s");
    art.southeast = storePiece(files, picture, {eastX, southY, insets.right, insets.bottom}, base, "se");
    return art;
}

CompoundArt NineSlice::storeSingle(FileStore& files, const Canvas& picture, std::string_view base)
{
    const std::string name = std::string(base) + ".png";
    files.write(name, picture.png(), FileKind::Image);
    return CompoundArt::single(name, {picture.width(), picture.height()});
}

}  // namespace datagen
