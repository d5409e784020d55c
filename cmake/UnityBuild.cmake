# Unity builds: the sources of each target compile a few files to a translation unit, so the
# heavy headers (the standard library, spdlog, gtest and gmock, Bullet, the engine's own) are
# parsed, and their inline functions compiled, once per batch instead of once per file. A
# whole build takes about a third of the processor time. Debuggers, warnings and the
# sanitizers still name the original files and lines.
#
# The price: the files of one batch share a scope, so two helpers of the same name in the
# anonymous namespaces of two files of a target clash ("redefinition of '{anonymous}::Show'"),
# as do file-level using-directives that make a name ambiguous. Name a new file-local helper
# after what it does in that file, or list the file below; scripts/unity-check.py compiles each
# target as one unit and so finds every clash, not only those of today's batches (which shift
# as files are added). -DCROC_UNITY=OFF compiles file by file.
option(CROC_UNITY "Compile each target's sources in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${CROC_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
if(CROC_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC takes the .cpp files a batch includes for headers, and so warns that a class or
  # coroutine frame "defined in a header" uses a file-local type, which is harmless in a .cpp.
  add_compile_options(-Wno-subobject-linkage)
endif()

# Files compiled on their own: each has a file-local name that another file of its target
# also defines (or that another file's using-directive makes ambiguous).
set(CROC_UNITY_ALONE
  bench/crocbench/Workload_crowd.cpp
  bench/crocbench/Workload_freemode.cpp
  src/ads/AdsManager.cpp
  src/ads/AdsTest_Vesk.cpp
  src/ads/Data_Vesk.cpp
  src/ads/UmpManager.cpp
  src/gameplay/LevelContent.cpp
  src/gameplay/TimeController.cpp
  src/menus/AccessoryCatalog.cpp
  src/menus/CharacterSelectionManager_Accessories.cpp
  src/menus/CharacterSelectionManager_Unlocks.cpp
  src/menus/CrocodileCatalog.cpp
  src/menus/CrocodileCatalog_Current.cpp
  src/menus/DailyRewardPanel.cpp
  src/menus/LevelLockingCheck.cpp
  src/menus/LevelSelecionHandler.cpp
  src/menus/LotteryManager.cpp
  src/menus/MainMenuManager.cpp
  src/menus/RateUsHandler.cpp
  src/menus/StoreOfferContent.cpp
  src/menus/StoreScript.cpp
  src/platform/backend/sdl/UiBatch.cpp
  src/platform/render/Mesh.cpp
  src/platform/render/QualitySettings.cpp
  src/platform/store/JsonInput.cpp
  src/scenes/GamePlayLevelComplete.cpp
  src/scenes/GamePlayLevelComplete_Offers.cpp
  src/scenes/GamePlayPanels.cpp
  src/scenes/GamePlayProgression.cpp
  src/scenes/GamePlayTutorials.cpp
  src/scenes/LevelActors.cpp
  src/scenes/LevelWorld_City.cpp
  src/scenes/LevelWorld_Jungle.cpp
  src/scenes/MenuScene_Levels.cpp
  src/scenes/MenuScene_Main.cpp
  src/scenes/PlayerFactory.cpp
  src/scenes/SandboxScene.cpp
  src/scenes/TutorialHands.cpp
  src/scenes/art/ArtGalleryScene.cpp
  src/scenes/art/EffectPresets.cpp
  src/scenes/art/ModelLibrary_Crocodile.cpp
  src/scenes/art/WorldLook.cpp
  src/session/FreeModeTutorial.cpp
  src/session/LevelCompleteScript.cpp
  src/session/LevelCompleteScript_Offers.cpp
  src/session/MoneyCounterAdd.cpp
  src/session/TutorialLevel.cpp
  src/session/UIManagerObject_EndOfLevel.cpp
  src/session/UIManagerObject_Experience.cpp
  src/session/UIManagerObject_Hud.cpp
  src/session/UIManagerObject_Quests.cpp
  src/session/UIManagerObject_Session.cpp
  tests/anim/AnimatorTest.cpp
  tests/gameplay/PreyTest.cpp
  tests/gameplay/WorldActorsTest.cpp
  tests/scenes/ScreenLayoutTest.cpp
  tests/session/LevelCompleteTest.cpp
  tests/session/TutorialScenarioTest.cpp
)
list(TRANSFORM CROC_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/)

# Applies the list to the targets of the calling directory (source file properties are
# per directory).
macro(croc_unity_alone_here)
  set_source_files_properties(${CROC_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endmacro()
croc_unity_alone_here()
