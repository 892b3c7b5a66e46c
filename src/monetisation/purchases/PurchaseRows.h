#pragma once

namespace bw {

class ControllerInstallers;

// The purchase layer's rows of the controller scope: the purchaser (row 8, over the world's store and its
// catalogue) and the shop controller (row 9, an entry point, so that it replays the owned products when
// the scope is built).
void AddPurchaseRows(ControllerInstallers& installers);

}  // namespace bw
