/*
 * Serialises the ping answer; `ordered_json` keeps members as inserted instead of sorting them.
 */
#include "game/networking/ping_response_data.h"

#include "engine/assets/json.h"

namespace Game::Networking {

std::string PingResponseData::ToJson() const {
    return nlohmann::ordered_json{{"ok", ok}, {"time", time}}.dump();
}

}  // namespace Game::Networking
