#pragma once
// The more-apps list: a handler (see PromoHandler) whose view lists every promoted game with
// its icon and name; an entry opens the game's store page. The list starts with the fixed
// entries configured on the handler, until a descriptor that lists games replaces them. The
// button that opens the list shows only while the list holds an entry.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "promo/PromoHandler.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

/// One entry of the list.
struct ItemContainer {
    std::string sprite;  ///< icon sprite, "" without an icon
    std::string appName;
    std::function<void()> btnAction;
};

/// The scrolling list: entries made by `makeEntry` under `_fitter`.
class MoreAppsScrollController : public eng::Component {
  public:
    eng::Ref<eng::GameObject> _fitter;  ///< the content container
    /// Builds the widgets of one entry under the container (the entry template).
    std::function<eng::GameObject*(eng::Transform& parent, const ItemContainer& item, int index)>
        makeEntry;

    void AddItem(const ItemContainer& item);
    void ClearList();
    int ItemCount() const { return _itemCount; }

  private:
    int _itemCount = 0;
};

/// A fixed entry of the list (scene content).
struct FixedApp {
    std::string AppIcon;  ///< sprite name
    std::string AppName;
    std::string AppId;  ///< store id; this game's own id and bad ids are left out
};

class MoreAppsHandler : public PromoHandler {
  public:
    MoreAppsHandler() : PromoHandler(promo::kMoreApps) {}

    eng::Ref<eng::GameObject> _moreAppsBtn;
    eng::Ref<MoreAppsScrollController> list;
    std::vector<FixedApp> AndroidApps;

    void Start() override;

  protected:
    void UpdateView() override;
    void AddFixedEntries();
    void ShowButtonIfListed();
    bool ChoosesOne() const override { return false; }
};
