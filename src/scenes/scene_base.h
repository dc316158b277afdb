#pragma once

#include <cstdint>
#include <map>

#include "scenes/appear_disappear_object.h"
#include "scenes/newest_first.h"
#include "scenes/pop_up.h"
#include "scenes/scene_controll_manager.h"

namespace Melvo {

// The base of every scene's root component. It keeps what belongs to the scene as a whole (popups, slide
// objects, sorting orders), answers the back key, and tidies up when the scene goes.
// An override of a life-cycle hook calls this class's too.
class SceneBase : public CommonBehaviour,
                  public ISceneControllerLoaded,
                  public ISceneControllerDestroy,
                  public ISceneControllerProgress,
                  public ISceneControllerDone {
 public:
  explicit SceneBase(SceneInfoAttribute info) : _sceneName(info.sceneName), _sceneType(info.sceneType) {}

  // A popup that opens while the message box shows lies beneath it, and the box keeps the back key.
  void AddPopUp(Object& popupbase);
  void RemovePopUp(Object& popupbase) { _popUpList.Remove(popupbase); }
  // Whether it is the one that the back key would reach.
  bool IsNewestPopUp(const Object& popup);
  void AllClosePopUp();
  // The back key: it goes to the newest popup, or without one to EscapeInput.
  void CheckEscape();

  void AddAppearDisappear(Object& obj) { _appeardisappearList.Add(obj); }
  void RemoveAppearDisappear(Object& obj) { _appeardisappearList.Remove(obj); }
  float GetMaxAppearDisappearDurationTime();
  virtual void AllDisappearAction();
  bool IsAllDisappear() const { return _allDisappear; }

  // An object's first order on a layer stays.
  void AddSortingLayerAndOrder(const Node& obj, int sortingLayerID, int sortingOrder);
  void RemoveSortingLayerAndOrder(const Node& obj, int sortingLayerID);
  // An order well above all that are recorded on the layer; 0 when none is above 0.
  int GetMaxSortingOrder(int sortingLayerID) const;

  // Schedules a reminder for each of the next two evenings.
  void UpdatePush();

  bool LoadedDone() const override { return true; }
  void SceneLoaded() override {}
  void SceneDestroy() override {}
  void NextSceneProgress(float) override {}
  void SceneDone() override { _sceneDone = true; }

  void ListHandlers(Handlers& handlers) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { UpdatePush(); }

  // Asks whether to quit.
  virtual void EscapeInput();
  virtual void PacketCallback(std::uint16_t /*major*/, std::uint16_t /*minor*/, std::int16_t /*result*/,
                              std::string_view /*errorMsg*/) {}
  virtual void AddDeviceNetworkStateCallback();
  virtual void RemoveDeviceNetworkStateCallback();
  virtual void DeviceNetworkStateChangeCallback(Reachability state);

  bool _sceneDone = false;

 private:
  void AddInputInterface();
  void RemoveInputInterface();
  void AddPacketCallback();
  void RemovePacketCallback();

  std::string _sceneName;
  SceneType _sceneType;
  bool _allDisappear = false;
  NewestFirst<IPopUp> _popUpList;
  NewestFirst<IAppearDisappearObject> _appeardisappearList;
  std::map<std::pair<int, ObjectId>, int> _sortingLayerAndOrderInfo;  // by layer and object
};

}  // namespace Melvo
