#pragma once
// The one way to reach a manager: GameInstaller::Instance()->SystemLocator().DataManager().
// The first read of a property looks the manager up in the installer's registry and keeps
// it; later reads return the kept pointer. Reading a manager before it is registered is a
// programming error (KeyNotFoundException). Each property is defined in its manager's own
// source file, so using one whose manager does not exist fails only at link time.
#include "game/framework/installer/IManager.h"
#include "game/framework/installer/ManagerEnums.h"

class SettingManager;
class AnalyticsManager;
class AudioManager;
class DataManager;
class EventManager;
class ExchangeManager;
class GridManager;
class HapticManager;
class InputManager;
class LevelManager;
class PoolManager;
class ProductManager;
class RemoteConfigManager;
class TutorialManager;
class UIManager;

class SystemLocator {
  public:
    ::SettingManager* SettingManager();
    ::AnalyticsManager* AnalyticsManager();
    ::AudioManager* AudioManager();
    ::DataManager* DataManager();
    ::EventManager* EventManager();
    ::ExchangeManager* ExchangeManager();
    ::GridManager* GridManager();
    ::HapticManager* HapticManager();
    ::InputManager* InputManager();
    ::LevelManager* LevelManager();
    ::PoolManager* PoolManager();
    ::ProductManager* ProductManager();
    ::RemoteConfigManager* RemoteConfigManager();
    ::TutorialManager* TutorialManager();
    ::UIManager* UIManager();

  private:
    // A property's definition, beside its manager:
    //   ::DataManager* SystemLocator::DataManager() { return Resolve(ManagerEnums::DataManager,
    //   _dataManager); }
    template <typename T> static T* Resolve(ManagerEnums key, T*& cache) {
        if (!cache) {
            cache = dynamic_cast<T*>(Lookup(key));
        }
        return cache;
    }
    // The running installer's registry entry; defined beside the installer, which owns it.
    static IManager* Lookup(ManagerEnums key);

    ::SettingManager* _settingManager = nullptr;
    ::AnalyticsManager* _analyticsManager = nullptr;
    ::AudioManager* _audioManager = nullptr;
    ::DataManager* _dataManager = nullptr;
    ::EventManager* _eventManager = nullptr;
    ::ExchangeManager* _exchangeManager = nullptr;
    ::GridManager* _gridManager = nullptr;
    ::HapticManager* _hapticManager = nullptr;
    ::InputManager* _inputManager = nullptr;
    ::LevelManager* _levelManager = nullptr;
    ::PoolManager* _poolManager = nullptr;
    ::ProductManager* _productManager = nullptr;
    ::RemoteConfigManager* _remoteConfigManager = nullptr;
    ::TutorialManager* _tutorialManager = nullptr;
    ::UIManager* _uiManager = nullptr;
};
