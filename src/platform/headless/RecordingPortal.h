#pragma once

#include <utility>
#include <vector>

#include "platform/Portal.h"

namespace platform {

/// Notes every call.
class RecordingPortalClient : public PortalClient {
public:
    struct Init {
        const Stage* stage;
        std::string appId;
        std::string options;
        bool verbose;
        bool showPreloader;
        bool operator==(const Init&) const = default;
    };
    struct Report {
        std::string name;
        std::string key;
        bool operator==(const Report&) const = default;
    };

    void init(Stage& stage, const std::string& appId, const std::string& options, bool verbose,
              bool showPreloader) override {
        inits.push_back({&stage, appId, options, verbose, showPreloader});
    }
    void achievementsSave(const std::string& achievement, const std::string& key) override {
        reports.push_back({achievement, key});
    }

    std::vector<Init> inits;
    std::vector<Report> reports;
};

/// A portal whose client arrives when the test says so, or never.
class RecordingPortal {
public:
    Subscription load(const std::string& address, PortalCompletion onComplete) {
        addresses.push_back(address);
        return _loaded.subscribe(std::move(onComplete));
    }
    /// Completes the loads that have been asked for so far.
    void deliver() { std::exchange(_loaded, {}).emit(client); }

    std::vector<std::string> addresses;  ///< Of every load.
    const std::shared_ptr<RecordingPortalClient> client = std::make_shared<RecordingPortalClient>();

private:
    Event<std::shared_ptr<PortalClient>> _loaded;
};

}  // namespace platform
