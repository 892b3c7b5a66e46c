/*
 * Downloads a table, parses it and tells listeners how it went. Init, OnEnable and FetchData lead
 * to the same coroutine, Fetch, which checks the URL and the client, awaits the response and
 * passes the body to one of the two OnData overloads by content type. Success and the failures it
 * handles end in MarkReady, while a cancelled request returns silently. Subclasses supply the
 * reading by overriding OnData; the static helpers split the text and parse single cells.
 */
#include "framework/remote/RemoteData.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/tasks/OperationCanceled.h"
#include "framework/extensions/To.h"

namespace bw {

RemoteData::RemoteData(std::string name, engine::HttpClient* http) : name(std::move(name)), http(http) {}

RemoteData::~RemoteData() {
    // A pending Fetch holds a plain reference to this asset, so its request is cancelled before
    // the members go.
    lifetime.Cancel();
}

void RemoteData::Fields(engine::FieldVisitor& v) {
    v("dataUrl", dataUrl);
    v("timeout", timeout);
    v("fetchBehaviour", fetchBehaviour);
}

std::string RemoteData::Name() const {
    if (!name.empty()) return name;
    const std::string& path = AssetPath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RemoteData::FetchData() {
    // The task is not awaited, so callers learn the outcome only from the events and the log.
    Fetch(*this, lifetime.Token()).Forget();
}

void RemoteData::Init() {
    if (isReady) return;
    if (fetchBehaviour == FetchBehaviour::OnInit) {
        Log("Auto-fetching");
        FetchData();
        return;
    }
    Log("Initializing with no auto-fetching");
    MarkReady(true);
}

void RemoteData::OnEnable() {
    if (fetchBehaviour != FetchBehaviour::WhenEnabled) return;
    // Cleared first, so that MarkReady raises OnDataReady again when this fetch completes, even if
    // the asset was ready before.
    isReady = false;
    Log("Auto-fetching");
    FetchData();
}

bool RemoteData::IsTableContentType(std::string_view contentType) {
    return contentType == "text/csv" || contentType == "text/tab-separated-values";
}

bool RemoteData::IsBlankRow(const Row& row) {
    return std::ranges::all_of(
        row, [](const std::string& cell) { return cell.find_first_not_of(" \t\r\n") == std::string::npos; });
}

// The last piece is kept even when empty, so the result has at least one row and each row at least
// one cell: "a,b\r\n" gives {"a", "b"} and {""}.
RemoteData::Table RemoteData::SplitTable(std::string_view body, char separator) {
    Table table;
    size_t lineStart = 0;
    while (true) {
        const size_t lineEnd = body.find('\n', lineStart);
        std::string_view line =
            body.substr(lineStart, lineEnd == std::string_view::npos ? body.npos : lineEnd - lineStart);
        // Tabs are left alone, because in tab-separated text a leading or trailing tab marks an
        // empty cell.
        auto trimmed = [](char c) { return c == ' ' || c == '\r'; };
        while (!line.empty() && trimmed(line.front())) line.remove_prefix(1);
        while (!line.empty() && trimmed(line.back())) line.remove_suffix(1);

        Row row;
        size_t cellStart = 0;
        while (true) {
            const size_t cellEnd = line.find(separator, cellStart);
            if (cellEnd == std::string_view::npos) {
                row.emplace_back(line.substr(cellStart));
                break;
            }
            row.emplace_back(line.substr(cellStart, cellEnd - cellStart));
            cellStart = cellEnd + 1;
        }
        table.push_back(std::move(row));
        if (lineEnd == std::string_view::npos) break;
        lineStart = lineEnd + 1;
    }
    return table;
}

std::int32_t RemoteData::TryGetInt(std::string_view data) {
    return To::Int(data).value_or(-1);
}

double RemoteData::TryGetDouble(std::string_view data) {
    std::string pointed(data);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return To::Double(pointed).value_or(-1.0);
}

std::string RemoteData::GetTableAddress(int row, int col) {
    const std::string column = col < 0 ? "*" : std::to_string(col);
    const std::string letter = col < 0 ? "*" : std::string(1, static_cast<char>('A' + col));
    // The letter form counts rows from 1 and the pair from 0: row 4, column 1 gives "B5~(4,1)".
    return letter + std::to_string(row + 1) + "~(" + std::to_string(row) + "," + column + ")";
}

bool RemoteData::OnData(const std::string&) {
    LogError("Override OnData to interpret received data");
    return false;
}

void RemoteData::OnData(const Table&) {
    LogError("Override OnData to interpret received table");
}

// "NAME: message", with the asset as the line's context: its path, or its name when it has none.
std::string RemoteData::Formatted(std::string_view message) const {
    std::string text = Name();
    text += ": ";
    text += message;
    return text;
}

std::string RemoteData::Context() const {
    return AssetPath().empty() ? Name() : AssetPath();
}

void RemoteData::Log(std::string_view message) const {
    engine::Log::Info(Formatted(message), Context());
}
void RemoteData::LogWarning(std::string_view message) const {
    engine::Log::Warning(Formatted(message), Context());
}
void RemoteData::LogError(std::string_view message) const {
    engine::Log::Error(Formatted(message), Context());
}

void RemoteData::MarkReady(bool flag) {
    // Raised before isReady is set, so on a first completion the listeners of OnDataUpdate still
    // see IsReady() false, while those of OnDataReady see it true.
    OnDataUpdate.Raise(flag);
    if (isReady) return;
    isReady = true;
    OnDataReady.Raise(flag);
}

engine::Task<> RemoteData::Fetch(RemoteData& self, engine::CancellationToken token) {
    const std::string url = self.DataURL();
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) {
        self.LogWarning("Data URL is empty");
        self.MarkReady(false);
        co_return;
    }
    if (!self.http) {
        self.LogWarning("Request data error: no HTTP client");
        self.MarkReady(false);
        co_return;
    }
    self.Log("Requesting data...");
    engine::HttpResponse response;
    try {
        // The only suspension point: self may be destroyed while the request is under way, so the
        // cancelled path below must not touch it.
        response = co_await self.http->SendAsync(engine::HttpRequest::Get(url, self.timeout), token);
    } catch (const engine::OperationCanceled&) {
        co_return;  // the asset or the client is gone: nothing to report to
    }
    if (!response.IsSuccess()) {
        self.LogWarning("Request data error: " + response.error);
        self.MarkReady(false);
        co_return;
    }
    self.Log("Response is accepted");
    try {
        if (IsTableContentType(response.contentType)) {
            // Only the two accepted types get here, and just the tab-separated one contains "tab".
            const char separator = response.contentType.find("tab") != std::string::npos ? '\t' : ',';
            const Table table = SplitTable(response.body, separator);
            if (std::ranges::all_of(table, IsBlankRow)) {
                // Read, it would leave the records empty without a word.
                self.LogWarning("the table of " + url + " is empty: the authored data stay");
                self.MarkReady(false);
                co_return;
            }
            // This overload returns nothing, so a reader can report failure only by throwing. The
            // table dies with this block, so a subclass has to copy what it keeps.
            self.OnData(table);
        } else if (!self.OnData(response.body)) {
            // A portal page or a table with parameters in its type: keep the authored data and say so.
            self.LogWarning("Response is not a table (content type '" + response.contentType +
                            "'): the authored data stay");
            self.MarkReady(false);
            co_return;
        }
    } catch (...) {
        // A reader that fails must not hold back everything that waits for the table: it ends as a
        // failed fetch does.
        engine::Log::Exception(std::current_exception(),
                               self.AssetPath().empty() ? self.Name() : self.AssetPath());
        self.MarkReady(false);
        co_return;
    }
    self.Log("Data is ready");
    // Outside the try block, so an exception from a listener here is not taken for a failing
    // reader and does not raise the events a second time.
    self.MarkReady(true);
}

}  // namespace bw
