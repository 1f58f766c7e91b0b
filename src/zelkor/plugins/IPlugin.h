#pragma once

#include <string>

class ZelCamera;

/// Something that the frame loop runs outside the entity tree. The manager does not own it; it leaves the
/// registry's manager when it is freed.
class IPlugin {
public:
    IPlugin() = default;
    IPlugin(const IPlugin&) = delete;
    IPlugin& operator=(const IPlugin&) = delete;
    virtual ~IPlugin();

    std::string tag;  ///< Plug-ins run in falling order of their tags.
    int priority = 0;

    /// Once a frame, after rendering.
    virtual void update() = 0;
    /// Once for each camera, over the state's entities.
    virtual void draw(ZelCamera& camera) = 0;
};
