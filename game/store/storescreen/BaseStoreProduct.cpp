/*
 * Shows one product and keeps its button and price text in step with what the product manager
 * allows. Initialize stores the model and calls Check, which picks the label and, under a time
 * limit, schedules itself again. Purchase hands the product to the OnPurchase handlers, and their
 * answer leads back to Check.
 */
#include "game/store/storescreen/BaseStoreProduct.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/framework/utilities/GeneralNumber.h"
#include "game/store/product/ProductManager.h"

#include <chrono>
#include <cstdio>

namespace {
ProductManager& Products() {
    return *GameInstaller::Instance()->SystemLocator().ProductManager();
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetInteractable(engine::Button* button, bool value) {
    if (button) {
        button->SetInteractable(value);
    }
}
} // namespace

void BaseStoreProduct::OnEnable() {
    if (PurchaseButton) {
        PurchaseButton->onClick.Add(Action::Bind<&BaseStoreProduct::Purchase>(this));
    }
}

void BaseStoreProduct::OnDisable() {
    if (PurchaseButton) {
        // Removal relies on a delegate bound to the same method and object matching the one added
        // in OnEnable; the pairing keeps one click from being handled twice after the view is
        // enabled again.
        PurchaseButton->onClick.Remove(Action::Bind<&BaseStoreProduct::Purchase>(this));
    }
}

void BaseStoreProduct::Initialize(const ListOfProductBlock& model) {
    Model = &model;
    SetText(NameText, model.name);
    SetText(DescriptionText, model.description);
    if (Icon) {
        Icon->SetSprite(engine::Resources::FindSprite(model.icon));
    }
    Check();
}

std::string BaseStoreProduct::timerRoutineName() const {
    // The instance id gives each view its own key, so stopping one countdown leaves those of other
    // views running.
    return "TimerRoutine+" + std::to_string(GetInstanceID());
}

std::string BaseStoreProduct::FormatRemaining(TimeSpan remaining) {
    using namespace std::chrono;
    // Fractions of a second are dropped: 3725.9 seconds becomes 3725 and shows as "01:02:05".
    // Exactly 24 hours shows as "00:00:00", because the hours wrap at 24.
    const auto whole = duration_cast<seconds>(remaining).count();
    const long long hours = (whole / 3600) % 24;
    const long long minutes = (whole / 60) % 60;
    const long long secs = whole % 60;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return buffer;
}

std::string BaseStoreProduct::PriceLabel(const PriceBlock& price) {
    const std::string amount = GeneralNumber(price.Amount);
    // A dollar price of 0 fails this test and gets the sprite form.
    if (price.Amount > 0.0f && price.Currency == Currency::Dollar) {
        return price.AmountString + " " + amount;
    }
    return "<sprite=\"Currencies\" name=\"" + MemberName(price.Currency) + "\">" + amount;
}

void BaseStoreProduct::Check() {
    if (!Model) {
        return;
    }
    const auto [result, remaining] = Products().CanPurchase(Model->id);
    const std::string key = timerRoutineName();
    if (result == PurchaseCheckResult::TimeLimit) {
        SetInteractable(PurchaseButton, false);
        SetText(PriceText, FormatRemaining(remaining));
        // Check can also run while a countdown is pending, for instance after a purchase answer;
        // stopping the old routine first leaves one per view.
        if (CoroutineController::IsCoroutineRunning(key)) {
            CoroutineController::StopCoroutine(key);
        }
        // Runs Check once after a second; the countdown goes on because each run that still meets
        // the limit schedules the next.
        CoroutineController::DoAfterGivenTime(1.0f, Action::Bind<&BaseStoreProduct::Check>(this), key);
        return;
    }
    if (result == PurchaseCheckResult::NotAvailable || result == PurchaseCheckResult::AlreadyPurchased) {
        SetText(PriceText, result == PurchaseCheckResult::NotAvailable ? "Not Available" : "Purchased");
        SetInteractable(PurchaseButton, false);
    } else {
        SetText(PriceText, PriceLabel(Model->priceBlock));
        SetInteractable(PurchaseButton, Model->isAvailable);
    }
    if (CoroutineController::IsCoroutineRunning(key)) {
        CoroutineController::StopCoroutine(key);
    }
}

void BaseStoreProduct::Purchase() {
    // Disabled before the event is raised, so a second click cannot start another purchase while
    // the first is pending. Check sets the button again once the answer arrives.
    SetInteractable(PurchaseButton, false);
    if (Model && !OnPurchase.Empty()) {
        const Action answer = Action::Bind<&BaseStoreProduct::HandlePurchaseComplete>(this);
        OnPurchase.Raise(*Model, answer, answer);
    }
}

void BaseStoreProduct::HandlePurchaseComplete() {
    // Success and failure both land here, so the display follows a new check and not the kind of
    // answer.
    Check();
}
