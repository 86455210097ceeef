#pragma once

#include <string>
#include <vector>

namespace engine {

// A request for an advertisement of the mobile ad network.
struct AdRequest {
    std::vector<std::string> testDevices;

    AdRequest& AddTestDevice(std::string id) {
        testDevices.push_back(std::move(id));
        return *this;
    }
};

}  // namespace engine
