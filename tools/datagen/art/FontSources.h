#pragma once

#include <string_view>

namespace datagen {

// Font files of Debian's free font packages (fonts-dejavu-core, fonts-dejavu-extra, fonts-dseg),
// used to letter the pictures and copied into the data set for the client.
namespace fontsources {

inline constexpr std::string_view kDejaVuDirectory = "/usr/share/fonts/truetype/dejavu/";
inline constexpr std::string_view kDsegDirectory = "/usr/share/fonts/truetype/dseg/";
inline constexpr std::string_view kDejaVuLicence = "/usr/share/doc/fonts-dejavu-core/copyright";
inline constexpr std::string_view kDsegLicence = "/usr/share/doc/fonts-dseg/copyright";

inline constexpr std::string_view kSans = "DejaVuSans.ttf";
inline constexpr std::string_view kSansBold = "DejaVuSans-Bold.ttf";
inline constexpr std::string_view kSansMono = "DejaVuSansMono.ttf";
inline constexpr std::string_view kSerif = "DejaVuSerif.ttf";
inline constexpr std::string_view kSerifBold = "DejaVuSerif-Bold.ttf";
inline constexpr std::string_view kCondensedBold = "DejaVuSansCondensed-Bold.ttf";
inline constexpr std::string_view kLed = "DSEG7Classic-Bold.ttf";

}  // namespace fontsources

}  // namespace datagen
