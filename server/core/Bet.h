#pragma once

#include <map>
#include <string>

namespace kelvary {

// A bet type with named real-valued properties; the limits are "MIN" and "MAX".
class Bet {
public:
    static constexpr const char* MIN = "MIN";
    static constexpr const char* MAX = "MAX";

    explicit Bet(int type = 0) : type_(type) {}

    int type() const { return type_; }
    void put(const std::string& name, double value) { properties_[name] = value; }
    bool has(const std::string& name) const { return properties_.count(name) != 0; }
    // Throws CasinoException when the property is missing.
    double get(const std::string& name) const;

    // A bet of `type` limited to minimum..maximum.
    static Bet limit(int type, double minimum, double maximum);

private:
    int type_;
    std::map<std::string, double> properties_;
};

}  // namespace kelvary
