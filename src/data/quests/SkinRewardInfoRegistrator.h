#pragma once

namespace bw {

// The skin reward that the quest table can name: "Skin", the skin id (or "-1" for the first locked skin)
// from the argument "0"; without it no reward is built.
class SkinRewardInfoRegistrator {
public:
    static void RegisterSkin();
};

}  // namespace bw
