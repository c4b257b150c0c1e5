/*
 * Finds JSON assets, templates, meshes and sprites by name. Registrations and the root path are
 * process-wide statics, while loaded assets, template objects and logged failures sit in the
 * ResourceCache that AppState supplies. A data load goes through Resolve, FindCached, ReadJson and
 * StoreCached in that order, so assets are cached under the resolved file, not the name as given.
 * Templates have to be registered before they can be loaded or instantiated, and both of those
 * build through the same helper.
 */
#include "engine/resources/Resources.h"

#include "engine/core/AppState.h"
#include "engine/core/FileRead.h"
#include "engine/core/JsonLimits.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

// ui decides whether the root handed to the builder comes from CreateUI or Create.
struct TemplateEntry {
    std::function<void(GameObject&)> builder;
    bool ui = false;
};

// What one Application has loaded.
struct ResourceCache {
    // The type is part of the key, so one file read as two types gives two objects and the cast
    // back from void* in Load matches what was stored.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::map<std::string, GameObject*, std::less<>> templates;
    // The reverse of templates: it lets Instantiate turn a template object back into the path it
    // was built from.
    std::map<const GameObject*, std::string> templatePaths;
    // Load failures already logged: a second load of the same broken asset tries again but
    // does not log the same line again.
    std::set<std::string, std::less<>> reported;
};

// A local static is created on first use, so code that runs during static initialisation can
// already call this.
fs::path& RootPath() {
    static fs::path root = fs::path(STACKSERVE_ASSET_DIR) / "Resources";
    return root;
}

std::map<std::string, TemplateEntry, std::less<>>& Registry() {
    static std::map<std::string, TemplateEntry, std::less<>> registry;
    return registry;
}

// Tools may read data assets without running a game: they share one detached cache.
ResourceCache& Cache() {
    return AppState<ResourceCache>();
}

std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>& Meshes() {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    return meshes;
}

// Sprites are held by pointer so that one can be overwritten in place without its address
// changing.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Sprites() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}

// A name as it can be shown in a log line: a NUL would cut it short.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

// Compares whole segments: "a/../b" matches, while "a..b" does not.
bool HasParentSegment(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// "UI/Panel/Menu" gives "Menu"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

GameObject* Build(std::string_view path, const TemplateEntry& entry) {
    std::string name = LastSegment(path);
    GameObject* root = entry.ui ? GameObject::CreateUI(name) : GameObject::Create(name);
    // Must come before the builder runs, or components it adds could wake on a half-built object.
    // Instantiate activates the root afterwards; LoadTemplate leaves it inactive.
    root->SetActive(false);
    // A copy: the builder may register further templates.
    auto builder = entry.builder;
    // The entry lives in the registry, so registering the same path again from inside the builder
    // would otherwise replace the function while it runs.
    builder(*root);
    return root;
}

// The pointer leads into the registry. Adding other templates does not move it, but unregistering
// this path ends its life.
const TemplateEntry* FindTemplate(std::string_view path) {
    auto& registry = Registry();
    auto it = registry.find(path);
    if (it == registry.end()) {
        Log::Error("Resources: no template registered at \"" + Printable(path) + "\"");
        return nullptr;
    }
    return &it->second;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

// Works in two stages: first the text of the name is checked, then the path it leads to on disk.
// The output is assigned only on success, so a refusal leaves file unchanged.
bool Resources::Resolve(std::string_view name, std::string_view extension, std::filesystem::path& file) {
    auto refuse = [&](const std::string& why) {
        Log::Error("Resources: refused resource name \"" + Printable(name) + "\": " + why);
        return false;
    };
    if (name.empty()) {
        return refuse("the name is empty");
    }
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked.
    if (name.find('\0') != std::string_view::npos) {
        return refuse("it contains a NUL character");
    }
    // Windows treats a backslash as a separator, but HasParentSegment splits at forward slashes
    // only.
    if (name.find('\\') != std::string_view::npos) {
        return refuse("it contains a backslash");
    }
    // Joining an absolute path to the root with the / operator would discard the root.
    if (name.front() == '/') {
        return refuse("it is an absolute path");
    }
    if (HasParentSegment(name)) {
        return refuse("it has a \"..\" segment");
    }
    std::error_code ec;
    // The root is made canonical too; otherwise a root reached through a symbolic link would not
    // match the resolved file. The weak form tolerates trailing parts that do not exist, so a
    // missing file is reported later, when it is read.
    fs::path root = fs::weakly_canonical(RootPath(), ec);
    if (ec) {
        return refuse("the resource root " + RootPath().string() + " cannot be resolved: " + ec.message());
    }
    fs::path resolved = fs::weakly_canonical(RootPath() / (std::string(name) + std::string(extension)), ec);
    if (ec) {
        return refuse("it cannot be resolved: " + ec.message());
    }
    // A symbolic link inside the root may still lead out of it.
    fs::path relative = resolved.lexically_relative(root);
    // With the root /r, the file /s/a.json becomes ../s/a.json and is refused. The result is empty
    // when no relative path exists, as between two Windows drives.
    if (relative.empty() || *relative.begin() == "..") {
        return refuse("it resolves to " + resolved.string() + ", outside the resource root " + root.string());
    }
    file = std::move(resolved);
    return true;
}

void Resources::ReportLoadFailure(const std::string& message) {
    // insert reports true only for a message not yet in the set. The whole text is the key, so a
    // file that starts failing for another reason is logged again.
    if (Cache().reported.insert(message).second) {
        Log::Error(message);
    }
}

bool Resources::ReadJson(const std::filesystem::path& file, nlohmann::json& out) {
    FileRead read = ReadRegularFile(file);
    if (!read.ok()) {
        ReportLoadFailure("Resources: cannot load " + file.string() + ": " + read.Reason());
        return false;
    }
    if (read.text.empty()) {
        ReportLoadFailure("Resources: cannot load " + file.string() + ": the file is empty");
        return false;
    }
    // Limits the warning to one for each key name during this read, however many objects repeat
    // it.
    std::set<std::string> duplicates;
    try {
        out = ParseJson<nlohmann::json>(read.text, [&](const std::string& key) {
            if (duplicates.insert(key).second) {
                Log::Warning("Resources: " + file.string() + ": the key " + ShownJson(nlohmann::json(key)) +
                             " appears twice in one object; the last one is used");
            }
        });
    } catch (const JsonTooDeep& e) {
        ReportLoadFailure("Resources: " + file.string() + " is refused: " + e.what());
        return false;
    } catch (const nlohmann::json::exception& e) {
        ReportLoadFailure("Resources: " + file.string() + " is not valid JSON: " + e.what());
        return false;
    }
    return true;
}

std::vector<std::string> Resources::ListJson(std::string_view folder) {
    std::vector<std::string> names;
    fs::path dir;
    if (!Resolve(folder, "", dir)) {
        return names;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Error("Resources: cannot load the folder " + dir.string() + ": it is not a directory");
        return names;
    }
    std::vector<std::string> files;
    // The error_code forms are used so that a failing directory ends the loop rather than
    // throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // listing.
        std::error_code typeError;
        if (it->path().extension() == ".json" && it->is_regular_file(typeError)) {
            files.push_back(it->path().filename().string());
        }
    }
    // A listing that broke off halfway gives no names at all, not a partial set.
    if (ec) {
        Log::Error("Resources: cannot list the folder " + dir.string() + ": " + ec.message());
        return names;
    }
    // Directory order is unspecified; sorting makes LoadAll return the same order on each run.
    std::sort(files.begin(), files.end());
    std::string prefix(folder);
    // "UI/Panel/" and "UI/Panel" thus produce the same names.
    while (!prefix.empty() && prefix.back() == '/') {
        prefix.pop_back();
    }
    for (const std::string& f : files) {
        // Cuts the five characters of ".json", since Load adds the extension again: "Intro.json"
        // in "UI/Panel" becomes "UI/Panel/Intro".
        names.push_back(prefix + "/" + f.substr(0, f.size() - 5));
    }
    return names;
}

void* Resources::FindCached(std::type_index type, const std::filesystem::path& file) {
    auto& assets = Cache().assets;
    auto it = assets.find({type, file.string()});
    return it == assets.end() ? nullptr : it->second.get();
}

void Resources::StoreCached(std::type_index type, const std::filesystem::path& file,
                            std::shared_ptr<void> value) {
    Cache().assets[{type, file.string()}] = std::move(value);
}

bool Resources::Exists(std::string_view name) {
    fs::path file;
    std::error_code ec;
    // A missing file is simply false, but a refused name is also logged by Resolve.
    return Resolve(name, ".json", file) && fs::is_regular_file(file, ec);
}

std::filesystem::path Resources::PathOf(std::string_view name, std::string_view extension) {
    std::string ext(extension);
    // "png" becomes ".png"; an empty extension stays empty, so the name is used as it stands.
    if (!ext.empty() && ext.front() != '.') {
        ext.insert(ext.begin(), '.');
    }
    fs::path file;
    if (!Resolve(name, ext, file)) {
        return {};
    }
    return file;
}

void Resources::RegisterTemplate(std::string path, std::function<void(GameObject& root)> builder, bool ui) {
    Registry()[std::move(path)] = TemplateEntry{std::move(builder), ui};
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    ResourceCache& cache = Cache();
    // The cache is asked before the registry, so an object already built is still returned after
    // its path is unregistered or registered anew.
    if (auto it = cache.templates.find(path); it != cache.templates.end()) {
        return it->second;
    }
    const TemplateEntry* entry = FindTemplate(path);
    if (!entry) {
        return nullptr;
    }
    GameObject* templ = Build(path, *entry);
    // Both maps are filled together: the first finds the object by path, the second the path by
    // object.
    cache.templates.emplace(std::string(path), templ);
    cache.templatePaths.emplace(templ, std::string(path));
    return templ;
}

void Resources::UnregisterTemplate(std::string_view path) {
    if (auto it = Registry().find(path); it != Registry().end()) {
        Registry().erase(it);
    }
}

bool Resources::HasTemplate(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

std::vector<GameObject*> Resources::LoadAllTemplates(std::string_view folder) {
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') {
        prefix.pop_back();
    }
    // The closing slash keeps "UI/Panel" from matching "UI/PanelOld/Intro".
    prefix += '/';
    // Paths first: loading runs builders, which may register further templates.
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Registry()) {
        // Accepts direct children only: something must follow the prefix, and it may not contain
        // another slash.
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
            path.find('/', prefix.size()) == std::string::npos) {
            paths.push_back(path);
        }
    }
    std::vector<GameObject*> out;
    for (const std::string& path : paths) {
        if (GameObject* templ = LoadTemplate(path)) {
            out.push_back(templ);
        }
    }
    return out;
}

// Runs the builder registered now rather than copying the cached template, so changes made to that
// template object do not show up in the result.
GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    const TemplateEntry* entry = FindTemplate(path);
    if (!entry) {
        return nullptr;
    }
    GameObject* copy = Build(path, *entry);
    // Attached while still inactive, so the parent is in place before the copy is activated.
    if (parent) {
        copy->transform().SetParent(parent, false);
    }
    // Awake and OnEnable see the finished object.
    copy->SetActive(true);
    return copy;
}

GameObject* Resources::Instantiate(const GameObject& templ, Transform* parent) {
    const auto& paths = Cache().templatePaths;
    // Looked up by address, so an object made by Instantiate is refused even if its name matches a
    // template.
    auto it = paths.find(&templ);
    if (it == paths.end()) {
        Log::Error("Resources: cannot instantiate \"" + templ.name() + "\": it is not a loaded template");
        return nullptr;
    }
    // The path is copied: building may load further templates and grow the map.
    std::string path = it->second;
    return Instantiate(path, parent);
}

// Replacing a mesh affects later loads; whoever already holds the old pointer keeps the old mesh.
void Resources::RegisterMesh(std::string name, std::shared_ptr<const Mesh> mesh) {
    Meshes()[std::move(name)] = std::move(mesh);
}

std::shared_ptr<const Mesh> Resources::LoadMesh(std::string_view name) {
    auto& meshes = Meshes();
    auto it = meshes.find(name);
    // A name registered with a null mesh counts as unknown.
    if (it == meshes.end() || !it->second) {
        Log::Error("Resources: no mesh registered as \"" + Printable(name) + "\"");
        return nullptr;
    }
    return it->second;
}

void Resources::RegisterSprite(std::string name, const Sprite& sprite) {
    // A new name yields an empty slot here, which is how a first registration is told from a
    // replacement. A replacement assigns into the existing sprite, so pointers given out earlier
    // stay valid and show the new content.
    std::unique_ptr<Sprite>& slot = Sprites()[std::move(name)];
    if (slot) {
        *slot = sprite;
    } else {
        slot = std::make_unique<Sprite>(sprite);
    }
}

const Sprite* Resources::LoadSprite(std::string_view name) {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) {
        Log::Error("Resources: no sprite registered as \"" + Printable(name) + "\"");
    }
    return sprite;
}

// Unlike a plain lookup with [], find leaves the registry unchanged when the name is unknown.
const Sprite* Resources::FindSprite(std::string_view name) {
    auto& sprites = Sprites();
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second.get();
}

} // namespace engine
