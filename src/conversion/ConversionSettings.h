#pragma once

#include <string>

namespace paginox {

// The scale's range in percent, and the settings' defaults.
inline constexpr int MinimumScale = 30;
inline constexpr int MaximumScale = 100;
inline constexpr const char* DefaultScaleText = "100";
// "Output" in the user's home folder.
std::string DefaultOutputFolder();

// The two settings texts as the settings dialog holds them; read anew at each use.
class ConversionSettings {
public:
    virtual ~ConversionSettings() = default;
    virtual std::string ScaleText() const = 0;    // LabeledEdit1, a percentage
    virtual std::string OutputFolder() const = 0; // LabeledEdit2
};

} // namespace paginox
