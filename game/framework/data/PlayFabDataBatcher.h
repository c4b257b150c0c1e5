#pragma once
// Groups name-to-text pairs into maps of at most ten, in order. The returned list is the
// batcher's own, emptied and refilled by every call.
#include "game/framework/data/IData.h"

#include <nlohmann/ordered_map.hpp>

#include <cstdint>
#include <string>
#include <vector>

class PlayFabDataBatcher {
  public:
    using Batch = nlohmann::ordered_map<std::string, std::string>;

    // The group size is always 10, whatever is asked.
    explicit PlayFabDataBatcher(std::int32_t groupSize);

    // data plays no part.
    std::vector<Batch>& GetBatchedData(const Batch& rawDataDictionary, IData* data);

  private:
    std::vector<Batch> _batchedData;
    std::int32_t _counter = 0;
    std::int32_t _groupSize;
};
