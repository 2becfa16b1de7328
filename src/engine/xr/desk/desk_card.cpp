/*
 * Sets the card active or not on each update, from the attached desk device, a stored preference
 * and a key.
 */
#include "engine/xr/desk/desk_card.h"

#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "engine/xr/desk/desk_keys.h"
#include "engine/xr/desk_device.h"
#include "engine/xr/xr_input.h"

namespace Engine {

void DeskCard::Update() {
    if (!card) return;
    const bool atDesk = Use<XrInput>().Attached<DeskDevice>() != nullptr;
    if (atDesk && !decided) {
        decided = true;
        auto& preferences = Use<Preferences>();
        // A stored 0 shows the card and is replaced by 1 at once, so a later run that reads the 1
        // starts with it hidden.
        shown = preferences.GetInt(ShownKey) == 0;
        if (shown) preferences.SetInt(ShownKey, 1);
    } else if (atDesk && Use<Input>().Pressed(DeskKeys::Card)) {
        shown = !shown;
    }
    card->SetActive(atDesk && shown);
}

}  // namespace Engine
