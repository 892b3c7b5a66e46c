#pragma once

#include <memory>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/net/HttpClient.h"
#include "framework/localization/LocalizationTable.h"

namespace bw {

// Reads the localization tables shipped under the content folder's "Localization" folder: each table is
// a grid "NAME.tsv" (tab-separated, header row of language names) named after its file, with optional
// settings beside it in "NAME.json": "dataUrl", "debugDataUrl", "timeout" (seconds), "fetchBehaviour"
// (a number or a name such as "OnInit") and "newLineTokens" (a list of texts). Tables come in file-name
// order; a file that cannot be read is logged and left out.
class LocalizationTableLoader {
public:
    static std::vector<std::shared_ptr<LocalizationTable>> LoadAll(const engine::Resources& resources,
                                                                   engine::HttpClient* http);
};

}  // namespace bw
