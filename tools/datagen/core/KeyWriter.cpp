/*
 * Turns typed values into key lines. The typed methods format their argument and end in add(),
 * which checks key and value, enters the key in the shared registry and then appends the line to
 * the settings or the language file. Registering first means a duplicate throws before the file
 * gains a line. Files named by keys must already be in the FileStore.
 */
#include "core/KeyWriter.h"

#include "core/ConfigFile.h"
#include "core/DataSetError.h"
#include "core/FileStore.h"
#include "core/KeyRegistry.h"

#include <cctype>
#include <cstdio>

namespace datagen {

namespace {

constexpr std::size_t kMaxKeyLength = 259;
constexpr std::size_t kMaxLineLength = 8191;
constexpr std::string_view kDeleteValue = "!!!delete!!!";
constexpr std::string_view kTextSuffix = ".TEXT";

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool isTextKey(std::string_view key)
{
    return key.size() >= kTextSuffix.size() && equalsIgnoringCase(key.substr(key.size() - kTextSuffix.size()), kTextSuffix);
}

std::string formatted(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

KeyWriter::KeyWriter(ConfigFile& values, ConfigFile& texts, KeyRegistry& registry, const FileStore& files)
    : values_(values), texts_(texts), registry_(registry), files_(files)
{
}

void KeyWriter::checkKey(const ConfigFile& file, std::string_view key) const
{
    const std::string where = std::string(key) + " in " + file.fileName();
    if (key.empty() || key.size() > kMaxKeyLength) {
        throw DataSetError("key empty or too long: " + where);
    }
    for (const char c : key) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == '=' || c == '#' || c == '|') {
            throw DataSetError("key with a blank, '=', '#' or '|': " + where);
        }
    }
    const std::string_view top = file.topLevel();
    // The length test guards the index after it. With top level "main", "Main.x" passes, while
    // "mainframe.x" and "main(1).x" fail because the fifth character is not a dot.
    if (key.size() <= top.size() || key[top.size()] != '.' || !equalsIgnoringCase(key.substr(0, top.size()), top)) {
        throw DataSetError("key outside its configuration's top level " + std::string(top) + ": " + where);
    }
}

void KeyWriter::add(ConfigFile& file, std::string_view key, std::string value, std::string readBack)
{
    checkKey(file, key);
    // A line break would split the line in two, and the delete marker is reserved as a value. The
    // length limit counts key, '=' and value together.
    if (value.find_first_of("\r\n") != std::string::npos || value == kDeleteValue ||
        key.size() + 1 + value.size() > kMaxLineLength) {
        throw DataSetError("value that the store cannot keep: " + std::string(key));
    }
    // The registry gets the value as the client reads it back, which differs from the written one
    // when line feeds became bars.
    registry_.add(file.loadedBy(), std::string(key), std::move(readBack));
    file.add(std::string(key), std::move(value));
}

void KeyWriter::value(std::string_view key, std::string_view value)
{
    add(values_, key, std::string(value), std::string(value));
}

void KeyWriter::integer(std::string_view key, long value)
{
    this->value(key, std::to_string(value));
}

// Six significant digits are kept, so 0.25 is written as "0.25" but 1234567 as "1.23457e+06". Use
// integer() where each digit counts.
void KeyWriter::number(std::string_view key, double value)
{
    this->value(key, formatted("%.6g", value));
}

void KeyWriter::flag(std::string_view key, bool value)
{
    this->value(key, value ? "true" : "false");
}

void KeyWriter::colour(std::string_view key, Colour value)
{
    if (value.a == 0) {
        // Eight digits with alpha 00 read back as an opaque colour.
        throw DataSetError("a fully transparent colour cannot be written: " + std::string(key));
    }
    this->value(key, value.configText());
}

void KeyWriter::alignment(std::string_view key, Alignment value)
{
    this->value(key, alignmentName(value));
}

void KeyWriter::triple(std::string_view key, double x, double y, double z)
{
    this->value(key, formatted("%.6g", x) + "," + formatted("%.6g", y) + "," + formatted("%.6g", z));
}

void KeyWriter::pair(std::string_view key, int x, int y)
{
    this->value(key, std::to_string(x) + "," + std::to_string(y));
}

// Goes through format() with no arguments once '%' is ruled out, so even a doubled "%%" is refused
// here and needs format().
void KeyWriter::text(std::string_view key, std::string_view utf8)
{
    if (utf8.find('%') != std::string_view::npos) {
        // The client hands many texts to printf as the format itself.
        throw DataSetError("a plain text holds '%': " + std::string(key));
    }
    format(key, utf8, {});
}

void KeyWriter::format(std::string_view key, std::string_view utf8, const std::vector<PrintfFormat::Kind>& arguments)
{
    if (!PrintfFormat::matches(utf8, arguments)) {
        throw DataSetError("format text does not fit its caller's arguments: " + std::string(key));
    }
    std::string written(utf8);
    if (isTextKey(key)) {
        // A bar already in the text would come back as a line feed, so it is refused before the
        // line feeds are replaced.
        if (written.find('|') != std::string::npos) {
            throw DataSetError("a text under .TEXT holds '|': " + std::string(key));
        }
        for (char& c : written) {
            c = c == '\n' ? '|' : c;
        }
    }
    // Under .TEXT, "a\nb" is written as "a|b" and registered with its line feed. Under other keys
    // the line feed remains and add() refuses it.
    add(texts_, key, std::move(written), std::string(utf8));
}

void KeyWriter::file(std::string_view key, std::string_view name, FileKind kind)
{
    // Checked first, so a key is written only for a file that exists with the right kind.
    files_.require(name, kind);
    value(key, name);
}

void KeyWriter::noFile(std::string_view key)
{
    // Bypasses the file check, which would refuse an empty name because no file can be stored
    // under one.
    value(key, "");
}

}  // namespace datagen
