#pragma once
// Data assets and templates by resource name. A name is a relative path inside the resource
// root without extension ("UI/Panel/Menu"); a name that is empty, absolute, has a ".." segment,
// a backslash or a NUL, or resolves outside the root is refused with an error.
// Loaded assets are kept by the current Application and live as long as it does; a failed
// load logs one error naming the file and returns null (it never throws). A failed load is
// tried again by the next call, which logs nothing when it fails the same way.
// Meshes and sprites that content code builds are registered by name, so that data assets
// can refer to them the way they refer to templates.
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Mesh;
class Sprite;
class Transform;

class Resources {
  public:
    // Global for the process; the default is the shipped assets/Resources.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Reads <root>/<name>.json into a T with from_json(const nlohmann::json&, T&).
    // The same name and type give the same object on every later call.
    template <typename T> static T* Load(std::string_view name) {
        std::filesystem::path file;
        if (!Resolve(name, ".json", file)) {
            return nullptr;
        }
        if (void* cached = FindCached(typeid(T), file)) {
            return static_cast<T*>(cached);
        }
        nlohmann::json json;
        if (!ReadJson(file, json)) {
            return nullptr;
        }
        auto value = std::make_shared<T>();
        try {
            json.get_to(*value);
        } catch (const std::exception& e) {
            ReportLoadFailure("Resources: " + file.string() +
                              " does not hold the expected data: " + e.what());
            return nullptr;
        }
        T* raw = value.get();
        StoreCached(typeid(T), file, std::move(value));
        return raw;
    }

    // Every *.json directly in the folder, by file name; files that fail to load are left out.
    template <typename T> static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (const std::string& name : ListJson(folder)) {
            if (T* t = Load<T>(name)) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Whether <root>/<name>.json is a file.
    static bool Exists(std::string_view name);
    // <root>/<name><extension> (extension with or without its dot); empty when refused.
    static std::filesystem::path PathOf(std::string_view name, std::string_view extension);

    // Templates are registered by content code at start-up; a second registration of a path
    // replaces the first. The builder fills an inactive root object.
    static void RegisterTemplate(std::string path, std::function<void(GameObject& root)> builder,
                                 bool ui = false);
    // Drops the registration at the path (tests use it to start clean); objects already
    // loaded or made from it stay.
    static void UnregisterTemplate(std::string_view path);
    // Whether a template is registered at the path (no error either way).
    static bool HasTemplate(std::string_view path);
    // The inactive template object (built once per Application, never awoken); null when unknown.
    static GameObject* LoadTemplate(std::string_view path);
    // A fresh copy built again by the template's builder, active, under parent when given.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // The same for a template object returned by LoadTemplate.
    static GameObject* Instantiate(const GameObject& templ, Transform* parent = nullptr);
    // The template objects registered directly in the folder ("UI/Panel" gives "UI/Panel/Intro"
    // but not "UI/Panel/Sub/Box"), loaded as LoadTemplate does, in path order.
    static std::vector<GameObject*> LoadAllTemplates(std::string_view folder);

    // Named meshes and sprites, registered by content code at start-up for the whole process
    // (like templates); a second registration of a name replaces the first. Loading an
    // unknown name logs one error naming it and gives null. A loaded sprite pointer stays
    // valid for the process, also across a replacement.
    static void RegisterMesh(std::string name, std::shared_ptr<const Mesh> mesh);
    static std::shared_ptr<const Mesh> LoadMesh(std::string_view name);
    static void RegisterSprite(std::string name, const Sprite& sprite);
    static const Sprite* LoadSprite(std::string_view name);
    // The same without the error, for callers where a missing picture is ordinary.
    static const Sprite* FindSprite(std::string_view name);

  private:
    // Checks the name and gives the file it stands for; logs and returns false when refused.
    static bool Resolve(std::string_view name, std::string_view extension, std::filesystem::path& file);
    static bool ReadJson(const std::filesystem::path& file, nlohmann::json& out);
    // Logs the error unless this Application has logged the same one already.
    static void ReportLoadFailure(const std::string& message);
    // Names (folder/stem) of the JSON files directly in the folder, sorted.
    static std::vector<std::string> ListJson(std::string_view folder);
    static void* FindCached(std::type_index type, const std::filesystem::path& file);
    static void StoreCached(std::type_index type, const std::filesystem::path& file,
                            std::shared_ptr<void> value);
};

} // namespace engine
