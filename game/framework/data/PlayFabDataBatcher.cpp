/*
 * Splits ordered pairs into consecutive maps by a running count, reusing one list held in the
 * batcher.
 */
#include "game/framework/data/PlayFabDataBatcher.h"

PlayFabDataBatcher::PlayFabDataBatcher(std::int32_t) : _groupSize(10) {}

std::vector<PlayFabDataBatcher::Batch>& PlayFabDataBatcher::GetBatchedData(const Batch& rawDataDictionary,
                                                                           IData*) {
    _batchedData.clear();
    _counter = 0;
    for (const auto& [name, text] : rawDataDictionary) {
        // Opens a map at counts 0, 10, 20, so the index below already exists: the eleventh pair
        // has count 10 and goes to map 1.
        if (_counter % 10 == 0) {
            _batchedData.emplace_back();
        }
        _batchedData[static_cast<size_t>(_counter / _groupSize)][name] = text;
        ++_counter;
    }
    return _batchedData;
}
