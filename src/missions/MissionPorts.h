#pragma once

namespace dashmere {

// Connects the profile and the run to the missions, the special events and the item hunt. Nothing is loaded until
// one of them is first asked.
void ProvideMissionPorts();

}  // namespace dashmere
