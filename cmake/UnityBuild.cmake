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

# Files that clash with some other file of their target: each batches only with the files of
# its own set (the number after it; sets are per target), and no two files of a set clash.
set(CROC_UNITY_APART
  bench/crocbench/Workload_crowd.cpp=2
  bench/crocbench/Workload_freemode.cpp=1
  src/ads/AdsManager.cpp=7
  src/ads/AdsTest_Vesk.cpp=1
  src/ads/Data_Vesk.cpp=8
  src/ads/UmpManager.cpp=8
  src/gameplay/LevelContent.cpp=9
  src/gameplay/TimeController.cpp=9
  src/menus/AccessoryCatalog.cpp=8
  src/menus/CharacterSelectionManager_Accessories.cpp=9
  src/menus/CharacterSelectionManager_Unlocks.cpp=8
  src/menus/CrocodileCatalog.cpp=7
  src/menus/CrocodileCatalog_Current.cpp=9
  src/menus/DailyRewardPanel.cpp=7
  src/menus/LevelLockingCheck.cpp=6
  src/menus/LevelSelecionHandler.cpp=5
  src/menus/LotteryManager.cpp=4
  src/menus/MainMenuManager.cpp=3
  src/menus/RateUsHandler.cpp=2
  src/menus/StoreOfferContent.cpp=9
  src/menus/StoreScript.cpp=9
  src/platform/backend/sdl/UiBatch.cpp=1
  src/platform/render/Mesh.cpp=1
  src/platform/render/QualitySettings.cpp=1
  src/platform/store/JsonInput.cpp=1
  src/scenes/GamePlayLevelComplete.cpp=8
  src/scenes/GamePlayLevelComplete_Offers.cpp=7
  src/scenes/GamePlayPanels.cpp=7
  src/scenes/GamePlayProgression.cpp=6
  src/scenes/GamePlayTutorials.cpp=8
  src/scenes/LevelActors.cpp=8
  src/scenes/LevelWorld_City.cpp=7
  src/scenes/LevelWorld_Jungle.cpp=6
  src/scenes/MenuScene_Levels.cpp=6
  src/scenes/MenuScene_Main.cpp=5
  src/scenes/PlayerFactory.cpp=6
  src/scenes/SandboxScene.cpp=6
  src/scenes/TutorialHands.cpp=5
  src/scenes/art/ArtGalleryScene.cpp=6
  src/scenes/art/EffectPresets.cpp=5
  src/scenes/art/ModelLibrary_Crocodile.cpp=5
  src/scenes/art/WorldLook.cpp=5
  src/session/FreeModeTutorial.cpp=9
  src/session/LevelCompleteScript.cpp=8
  src/session/LevelCompleteScript_Offers.cpp=7
  src/session/MoneyCounterAdd.cpp=9
  src/session/TutorialLevel.cpp=6
  src/session/UIManagerObject_EndOfLevel.cpp=5
  src/session/UIManagerObject_Experience.cpp=4
  src/session/UIManagerObject_Hud.cpp=3
  src/session/UIManagerObject_Quests.cpp=2
  src/session/UIManagerObject_Session.cpp=7
  tests/anim/AnimatorTest.cpp=1
  tests/gameplay/PreyTest.cpp=1
  tests/gameplay/WorldActorsTest.cpp=1
  tests/scenes/ScreenLayoutTest.cpp=1
  tests/session/LevelCompleteTest.cpp=1
  tests/session/TutorialScenarioTest.cpp=1
)
set(croc_unity_apart_files)
set(croc_unity_apart_sets)
foreach(entry ${CROC_UNITY_APART})
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 file)
  list(GET pair 1 set)
  list(APPEND croc_unity_apart_files ${CMAKE_SOURCE_DIR}/${file})
  list(APPEND croc_unity_apart_sets ${set})
endforeach()

# Batches the sources of every target below DIR that builds in batches: in order, eight to a
# unit, and each file of CROC_UNITY_APART with its set. Call after the targets exist.
function(croc_unity_batches dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(on ${target} UNITY_BUILD)
    if(NOT on)
      continue()
    endif()
    get_target_property(srcs ${target} SOURCES)
    get_target_property(src_dir ${target} SOURCE_DIR)
    set(n 0)
    foreach(src ${srcs})
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${src_dir} OUTPUT_VARIABLE abs)
      list(FIND croc_unity_apart_files ${abs} i)
      if(i GREATER -1)
        list(GET croc_unity_apart_sets ${i} set)
        set(group apart${set})
      else()
        math(EXPR batch "${n} / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
        set(group batch${batch})
        math(EXPR n "${n} + 1")
      endif()
      set_source_files_properties(${abs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub ${subdirs})
    croc_unity_batches(${sub})
  endforeach()
endfunction()
