#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class ZelBox2DFlag;

/// Gives each name of a collision category a bit, which it keeps as long as the process runs. The engine
/// filters by the first 16 names, and each later one is registered with a warning; those after the 32nd have
/// no bit.
class ZelBox2DFlagManager {
public:
    static constexpr unsigned MAX_FLAGS = 64;

    /// Throws when there is one already.
    ZelBox2DFlagManager();
    ZelBox2DFlagManager(const ZelBox2DFlagManager&) = delete;
    ZelBox2DFlagManager& operator=(const ZelBox2DFlagManager&) = delete;
    ~ZelBox2DFlagManager() { _instance = nullptr; }

    static ZelBox2DFlagManager& getInstance();

    /// Forgets every name; flags made earlier keep their bits.
    void reset();
    /// The name's bit, which a new name is given now; 0 and a warning once the registry is full.
    std::uint32_t getFlag(std::string_view name);
    std::optional<std::string> getFlagName(std::uint32_t bit) const;
    /// Gives the name the bit 1 << `index`; throws when either is taken, and warns from the index 16 on.
    void registerFlag(unsigned index, std::string_view name);
    unsigned numFlags() const { return _numFlags; }

    /// Whether the flag is that name and no other. Neither test registers the name.
    bool flagMatch(const ZelBox2DFlag& flag, std::string_view name) const;
    bool flagOverlap(const ZelBox2DFlag& flag, std::string_view name) const;
    bool flagsMatch(const ZelBox2DFlag& a, const ZelBox2DFlag& b) const;
    /// False when either is missing.
    bool flagsOverlap(const std::optional<ZelBox2DFlag>& a, const std::optional<ZelBox2DFlag>& b) const;

private:
    /// 0 for a name that is not registered.
    std::uint32_t bitOf(std::string_view name) const;

    static inline ZelBox2DFlagManager* _instance = nullptr;

    unsigned _numFlags = 0;
    std::map<std::string, unsigned, std::less<>> _indexes;
    std::map<unsigned, std::string> _names;
};
