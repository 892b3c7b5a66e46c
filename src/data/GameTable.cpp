/*
 * Readies the authored records before the base class may fetch, then initializes at once unless
 * the table fetches when enabled.
 */
#include "data/GameTable.h"

namespace bw {

void GameTable::OnEnable() {
    ReadAuthored();
    RemoteData::OnEnable();
    if (fetchBehaviour != FetchBehaviour::WhenEnabled) Init();
}

}  // namespace bw
