// The customer ("Case") template and the customer body mesh of each order colour, which
// "ColorMaterialContainer" names as "Meshes/Customer/<Colour>".
//
// A customer stands on its origin facing the board: a body in its order's colour with a
// head and a hat (about 4.4 tall), a tray in front of it with three money slots, and a
// briefcase that lies open on the tray (scale 5) and is carried closed in its right hand
// (scale 1). The body, head and hat sit on "Model", which the animator bobs; the model
// sits on "Character", which turns to face the walk; the tray is neither, so the money
// neither bobs nor turns.
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/stacks/StackColorName.h"
#include "game/gameplay/stacks/StackController.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimationKey;
using engine::AnimationPose;
using engine::ClipEnd;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;

constexpr Color Skin = Color::FromBytes(0xE8, 0xB9, 0x8A);
constexpr Color Dark = Color::FromBytes(0x3A, 0x36, 0x33);
constexpr Color Leather = Color::FromBytes(0x8B, 0x5A, 0x2B);
constexpr Color TrayTop = Color::FromBytes(0xCF, 0xC6, 0xB8);
constexpr Color TrayRim = Color::FromBytes(0xA8, 0x9F, 0x92);

// Briefcase, in its own units (scale 1 when carried): 0.86 wide (x), 0.2 deep (z), each
// half WallHeight tall. The lid is hinged along the back edge (+z) of the bottom's top.
constexpr float BagWidth = 0.86f;
constexpr float BagDepth = 0.2f;
constexpr float WallHeight = 0.05f;
constexpr float FloorThickness = 0.008f;
constexpr float WallThickness = 0.012f;
// The open lid leans back behind the money, low enough to leave the body in view.
constexpr float LidOpenDegrees = 120.0f;

// Where the money stands on the tray, and where the bag's floor puts it at scale 5.
constexpr float MoneySlotSpacing = 1.35f;
constexpr float MoneyFloor = FloorThickness * CaseController::BagOpenScale;

// A torso with arms, standing on its origin, facing +z.
std::shared_ptr<Mesh> BodyMesh(Color color) {
    auto torso = LatheMesh({{0.0f, 0.45f},
                            {0.82f, 0.45f},
                            {0.95f, 0.8f},
                            {0.92f, 1.6f},
                            {0.8f, 2.35f},
                            {0.5f, 2.8f},
                            {0.0f, 2.85f}},
                           color, 24);
    auto leftArm = BoxMesh({0.28f, 1.2f, 0.32f}, {-1.02f, 1.85f, 0.05f}, color);
    auto rightArm = BoxMesh({0.28f, 1.2f, 0.32f}, {1.02f, 1.85f, 0.05f}, color);
    auto mesh = MergeMeshes({torso, leftArm, rightArm}, color);
    mesh->name = "CustomerBody";
    return mesh;
}

const std::shared_ptr<const Mesh>& TemplateBody() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        auto m = BodyMesh(palette::Of(StackColor::Default));
        m->name = "CustomerBody_Default";
        return std::shared_ptr<const Mesh>(m);
    }();
    return mesh;
}

std::shared_ptr<const Mesh> HeadMesh() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        std::vector<LatheRing> rings;
        constexpr int steps = 8;
        constexpr float radius = 0.62f;
        constexpr float centre = 3.45f;
        for (int i = 0; i <= steps; ++i) {
            const float a = -engine::Mathf::PI / 2 + engine::Mathf::PI * static_cast<float>(i) / steps;
            rings.push_back({radius * std::cos(a), centre + radius * std::sin(a)});
        }
        rings.front().radius = 0.0f;
        rings.back().radius = 0.0f;
        auto head = LatheMesh(rings, Skin, 16);
        auto neck = CylinderMesh(0.5f, 0.2f, Skin, 12);
        for (Vector3& v : neck->vertices) {
            v.y += 2.75f;
        }
        return std::shared_ptr<const Mesh>(MergeMeshes({head, neck}, Skin));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> FeaturesMesh() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        auto leftEye = BoxMesh({0.12f, 0.17f, 0.08f}, {-0.22f, 3.55f, 0.57f}, Dark);
        auto rightEye = BoxMesh({0.12f, 0.17f, 0.08f}, {0.22f, 3.55f, 0.57f}, Dark);
        auto brim = CylinderMesh(1.4f, 0.06f, Dark, 20);
        for (Vector3& v : brim->vertices) {
            v.y += 3.9f;
        }
        auto crown = CylinderMesh(0.9f, 0.5f, Dark, 20);
        for (Vector3& v : crown->vertices) {
            v.y += 3.95f;
        }
        auto leftLeg = CylinderMesh(0.45f, 0.5f, Dark, 12);
        auto rightLeg = CylinderMesh(0.45f, 0.5f, Dark, 12);
        for (Vector3& v : leftLeg->vertices) {
            v.x -= 0.38f;
        }
        for (Vector3& v : rightLeg->vertices) {
            v.x += 0.38f;
        }
        return std::shared_ptr<const Mesh>(
            MergeMeshes({leftEye, rightEye, brim, crown, leftLeg, rightLeg}, Dark));
    }();
    return mesh;
}

// An open tray-like half of the case: a floor and four low walls, from y0 up by WallHeight.
// With lid set, the floor is on top (the closed lid over the bottom half).
std::vector<std::shared_ptr<Mesh>> CaseHalf(float y0, bool lid) {
    const float floorY = lid ? y0 + WallHeight - FloorThickness / 2 : y0 + FloorThickness / 2;
    const float wallY = y0 + WallHeight / 2;
    return {
        BoxMesh({BagWidth, FloorThickness, BagDepth}, {0, floorY, 0}, Leather),
        BoxMesh({BagWidth, WallHeight, WallThickness}, {0, wallY, -(BagDepth - WallThickness) / 2}, Leather),
        BoxMesh({BagWidth, WallHeight, WallThickness}, {0, wallY, (BagDepth - WallThickness) / 2}, Leather),
        BoxMesh({WallThickness, WallHeight, BagDepth}, {-(BagWidth - WallThickness) / 2, wallY, 0}, Leather),
        BoxMesh({WallThickness, WallHeight, BagDepth}, {(BagWidth - WallThickness) / 2, wallY, 0}, Leather),
    };
}

// The briefcase. Its vertices are the open case; blend shape 0 swings the lid about the
// hinge (z = BagDepth / 2, y = WallHeight) down onto the bottom half.
std::shared_ptr<const Mesh> BagMesh() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        std::vector<std::shared_ptr<Mesh>> bottom = CaseHalf(0.0f, false);
        bottom.push_back(BoxMesh({0.18f, 0.035f, 0.035f}, {0, WallHeight, -BagDepth / 2 - 0.02f}, Dark));
        auto bottomMesh = MergeMeshes(bottom, Leather);
        auto closedLid = MergeMeshes(CaseHalf(WallHeight, true), Leather);

        const float hingeZ = BagDepth / 2;
        const float hingeY = WallHeight;
        const float phi = -LidOpenDegrees * engine::Mathf::Deg2Rad;
        const auto open = [&](Vector3 v) {
            const float dz = v.z - hingeZ;
            const float dy = v.y - hingeY;
            return Vector3{v.x, hingeY + dz * std::sin(phi) + dy * std::cos(phi),
                           hingeZ + dz * std::cos(phi) - dy * std::sin(phi)};
        };

        auto bag = std::make_shared<Mesh>();
        bag->name = "Briefcase";
        bag->color = Leather;
        bag->vertices = bottomMesh->vertices;
        bag->normals = bottomMesh->normals;
        bag->triangles = bottomMesh->triangles;
        std::vector<Vector3> closing(bag->vertices.size(), Vector3::zero());
        const int base = static_cast<int>(bag->vertices.size());
        for (size_t i = 0; i < closedLid->vertices.size(); ++i) {
            const Vector3 opened = open(closedLid->vertices[i]);
            bag->vertices.push_back(opened);
            bag->normals.push_back(closedLid->normals[i]);
            closing.push_back(closedLid->vertices[i] - opened);
        }
        for (int index : closedLid->triangles) {
            bag->triangles.push_back(base + index);
        }
        bag->AddBlendShape("Close", std::move(closing));
        return std::shared_ptr<const Mesh>(bag);
    }();
    return mesh;
}

std::shared_ptr<const Mesh> TrayMesh() {
    static const std::shared_ptr<const Mesh> mesh = BoxMesh({4.6f, 0.1f, 1.2f}, {0, -0.05f, 0}, TrayTop);
    return mesh;
}

std::shared_ptr<const Mesh> TrayRimMesh() {
    static const std::shared_ptr<const Mesh> mesh = BoxMesh({4.8f, 0.08f, 1.4f}, {0, -0.13f, 0}, TrayRim);
    return mesh;
}

// "_walk" bobs and rocks the model in step; "_idle" breathes. Both loop until the other starts.
std::shared_ptr<const engine::AnimatorController> CustomerAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        const AnimationPose rest;
        const AnimationPose stepLeft{{0, 0.3f, 0}, {0, 0, 5}, {1, 1, 1}};
        const AnimationPose stepRight{{0, 0.3f, 0}, {0, 0, -5}, {1, 1, 1}};
        c->states["_walk"] = AnimationClip{
            {AnimationKey{0.0f, rest, Ease::Linear}, AnimationKey{0.15f, stepLeft, Ease::OutSine},
             AnimationKey{0.3f, rest, Ease::InSine}, AnimationKey{0.45f, stepRight, Ease::OutSine},
             AnimationKey{0.6f, rest, Ease::InSine}},
            ClipEnd::Loop};
        const AnimationPose breathIn{{0, 0.08f, 0}, {0, 4, 0}, {0.98f, 1.04f, 0.98f}};
        const AnimationPose breathOut{{0, 0, 0}, {0, -4, 0}, {1, 1, 1}};
        c->states["_idle"] = AnimationClip{
            {AnimationKey{0.0f, rest, Ease::Linear}, AnimationKey{0.9f, breathIn, Ease::InOutSine},
             AnimationKey{1.8f, breathOut, Ease::InOutSine}, AnimationKey{2.4f, rest, Ease::InOutSine}},
            ClipEnd::Loop};
        return c;
    }();
    return controller;
}

void BuildCase(GameObject& root) {
    auto* customer = root.AddComponent<CaseController>();

    GameObject* character = GameObject::Create("Character", &root.transform());
    // Facing the board (-z of the queue); a walk turns it to +x.
    character->transform().SetLocalEulerAngles({0, 180, 0});
    customer->Character = &character->transform();

    GameObject* model = GameObject::Create("Model", &character->transform());
    auto* body = GameObject::Create("Body", &model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    body->SetSharedMesh(TemplateBody());
    customer->_meshRenderer = body;
    GameObject::Create("Head", &model->transform())->AddComponent<engine::MeshRenderer>(HeadMesh());
    GameObject::Create("Features", &model->transform())->AddComponent<engine::MeshRenderer>(FeaturesMesh());

    // The right hand. Turned so that the carried case hangs upright, handle up, its long
    // side along the walk.
    GameObject* bagPoint = GameObject::Create("BagPoint", &model->transform());
    bagPoint->transform().SetLocalPosition({1.06f, 1.02f, 0.05f});
    bagPoint->transform().SetLocalEulerAngles({0, 0, -90});
    customer->bagPoint = &bagPoint->transform();

    // On the customer itself: it stays in front of it, towards the board, also on a walk.
    GameObject* tray = GameObject::Create("Tray", &root.transform());
    // Shallow, so that its front edge (z = -2.45) stays clear of the board's far edge.
    tray->transform().SetLocalPosition({0, 0.9f, -1.75f});
    tray->transform().SetLocalEulerAngles({0, 180, 0});
    customer->tray = &tray->transform();
    GameObject* plate = GameObject::Create("Plate", &tray->transform());
    plate->AddComponent<engine::MeshRenderer>(TrayMesh());
    plate->AddComponent<engine::MeshRenderer>(TrayRimMesh());

    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("MoneySlot" + std::to_string(i), &tray->transform());
        // From the customer's left to its right, as the board sees it: left to right.
        slot->transform().SetLocalPosition({MoneySlotSpacing * static_cast<float>(1 - i), MoneyFloor, 0});
        customer->_stackControllers.push_back(slot->AddComponent<StackController>());
    }

    GameObject* bag = GameObject::Create("Bag", &tray->transform());
    bag->transform().SetLocalEulerAngles({0, 180, 0});
    bag->transform().SetLocalScale(Vector3::one() * CaseController::BagOpenScale);
    auto* bagRenderer = bag->AddComponent<engine::SkinnedMeshRenderer>();
    bagRenderer->SetSharedMesh(BagMesh());
    customer->Bag = bagRenderer;

    // Last, so that it wakes after the model is built and keeps that pose as its rest.
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(CustomerAnimations());
    customer->Animator = animator;
}

} // namespace

void RegisterCustomerMeshes() {
    for (StackColor color : palette::OrderColors) {
        auto body = BodyMesh(palette::Of(color));
        body->name = "CustomerBody_" + StackColorName(color);
        engine::Resources::RegisterMesh(std::string(CustomerBodyMeshes) + StackColorName(color), body);
    }
}

void RegisterCustomerTemplates() {
    engine::Resources::RegisterTemplate(std::string(CasePrefab), BuildCase);
}

} // namespace content
