#pragma once
// The controller of the menu scene's three canvases (main menu, level selection, crocodile
// selection) and of the crocodile selection itself: browsing with next/back or the snapping
// list, the model, price and stat bars of the shown crocodile, and its unlocks - by coins,
// by a count of rewarded videos, or for one play by one video (a try).
#include <string>
#include <vector>

#include "gameplay/Specification.h"
#include "platform/core/Component.h"

class filled;

namespace eng {
class Animator;
class Image;
class SnapScrollList;
class Text;
template <class... Args>
class Event;
}  // namespace eng

/// One side of the customisation screen. The glasses side and the neckband side are twins:
/// `glassesTab.panel` is the glasses panel, `neckBandTab.panel` the neckband panel, and so on.
struct AccessoryTab {
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Image> btn;  ///< the tab button's image
    std::string selectSprite, unselectSprite;
    /// Lock image of each tile by accessory number 0..N; each carries an
    /// AccessoriesUnlockOption. Its parent is the tile.
    std::vector<eng::Ref<eng::GameObject>> lockImages;
    eng::Ref<eng::GameObject> videoBtn;     ///< unlocks the touched item by a rewarded video
    eng::Ref<eng::GameObject> coinsBuyBtn;  ///< unlocks it for coins
    eng::Ref<eng::GameObject> hoverImg;     ///< marker on the tile of the worn item
    int index = 0;                          ///< the locked item last touched
};

class CharacterSelectionManager : public eng::Component {
  public:
    /// The controller of the current menu scene, or null.
    static CharacterSelectionManager* instance();

    std::vector<int> Prices;
    std::vector<std::string> Names;  ///< shown in NameText
    std::vector<Specification> SpecificationValue;
    std::vector<eng::Ref<filled>> sp_bar;
    std::vector<eng::Ref<eng::GameObject>> selectedDogArray;  ///< the models
    /// One per crocodile: child 0 the highlight, child 1 the lock icon.
    std::vector<eng::Ref<eng::GameObject>> Crocodilebutton;
    eng::Ref<eng::SnapScrollList> scrollSnap;
    eng::Ref<eng::GameObject> dogSelectionCanvas, menuCanvas, levelSelectionCanvas;
    eng::Ref<eng::GameObject> ModeScreen;
    eng::Ref<eng::GameObject> Env;
    eng::Ref<eng::GameObject> MainMenuCam, VehicleCam;
    eng::Ref<eng::GameObject> lockSprite;
    eng::Ref<eng::Text> PriceText;  ///< its parent is the price panel
    eng::Ref<eng::Text> NameText;   ///< name of the shown crocodile (optional)
    eng::Ref<eng::GameObject> Play;
    eng::Ref<eng::GameObject> unlockPlayerButton;
    eng::Ref<eng::GameObject> tryButton;
    eng::Ref<eng::GameObject> watchVideosCountBtn;
    eng::Ref<eng::Text> videoCountText;
    eng::Ref<eng::GameObject> notCash;
    eng::Ref<eng::Text> notCashText;  ///< what is missing (optional)
    eng::Ref<eng::GameObject> successPannel;
    eng::Ref<eng::GameObject> UnlockPanel;
    eng::Ref<eng::GameObject> LOADING;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> ls_cointext;
    // Customisation (CharacterSelectionManager_Accessories.cpp).
    eng::Ref<eng::GameObject> customizationBtn;  ///< shown for playable crocodiles only
    eng::Ref<eng::GameObject> customizationPanel;
    AccessoryTab glassesTab, neckBandTab;
    eng::Ref<eng::Animator> characterCamera;  ///< bool parameters "zoom1" and "zoom2"
    std::vector<eng::Ref<eng::GameObject>> thingsToTurnOffInCustomization;
    bool _CustomizationScreenActive = false;
    int ActiveDog = 1;
    int selectedDogValue = 0;
    eng::Ref<eng::GameObject> CurrentPlayer;

    // Canvases.
    void ModeSelection();
    void BackFromMode();
    /// Shows the level-selection canvas alone (no click): the menu's "open on the level
    /// list" path.
    void OpenLevelSelectionCanvas();
    void SetLevelValue(int lValue);
    void RedirectToDogSelection();
    void BackFromLevelScreen();
    void BackToLevelsCanvas();
    void BackToMainCanvas();
    /// Menu camera off and crocodile camera on (true), or the other way round.
    void UseCrocodileCamera(bool on);

    // Browsing.
    void OnNextPressed();
    void OnBackPressed();
    void ShowDog(int val);

    // Unlocks (CharacterSelectionManager_Unlocks.cpp).
    void UnlockSelectedDog();
    void UnlockDog(int dogVal);
    void WatchCountVideoToUnlock();
    /// Reward of code 21.
    void CheckCharacterCountAfterVideo();
    void WatchVideoToTry();
    /// Reward of code 10.
    void TryAnimal();
    void OffUnlockPanel();
    void Ps_PlayEvent();
    void SelectDogPlay();
    void LoadGamePlay();
    /// A new player's first start: mission 1 (and its tutorial) at once, without the
    /// mode, level and crocodile screens (no click).
    void ForTutorialPlay();
    void OffNoCash();
    void Offsuccess();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Customisation (CharacterSelectionManager_Accessories.cpp).
    /// Raised with the accessory number whenever a tile is applied or previewed; lives for
    /// the application's run. The shown model's AccessoriesController listens.
    static eng::Event<int>& GlassesChangeUpdateFn();
    static eng::Event<int>& NeckBandChangeUpdateFn();
    void ShowCustomization();
    /// The back buttons while the customisation is open: unsaved previews are undone.
    void CloseCustomization();
    void ShowGlassesPanel();
    void ShowNeckBandPanel();
    /// Wears an unlocked item (stored for the selected crocodile) or previews a locked one.
    void ChangeGlasses(int index);
    void ChangeNeckBand(int index);
    void RefreshGlassesState();
    void RefreshNeckBandState();
    /// Buys the touched item for AccessoryCatalog::kPrice coins; needs a balance above it.
    void UnlockGlassesByCoins();
    void UnlockNeckBandByCoins();
    void UnlockGlassesByVideo();
    void UnlockNeckBandByVideo();
    /// Rewards of codes 19 and 20: unlock and wear the touched item.
    void UnlockGlassesAfterVideo();
    void UnlockNeckBandAfterVideo();

  private:
    enum class Side { Glasses, NeckBand };
    AccessoryTab& Tab(Side side);
    void TogglePanel(Side side);
    void Change(Side side, int index);
    void Refresh(Side side);
    void BuyWithCoins(Side side);
    void RequestVideo(Side side);
    void UnlockAfterVideo(Side side);
    void ShowNotCash(const std::string& text);
    int CrocodileCount() const;
    void ShowUnlockedView();
    void ShowLockedView(int n);
    void ShowVideoCount(int n, int count);
    void ShowUnlockSuccess();
    void HideUnlockedLockIcons();
    void ShowModel(int n);
    void ShowStats(int n);
    void Highlight(int n);
    void RefreshCoins();
    int CountToUnlock(int n) const;
};
