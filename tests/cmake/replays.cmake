# Every replay script played headless through the real program, as a player's session would
# run, each as a test of its own ("replay.<name>") so that they run in parallel and a failing one
# is named; a replay whose touches miss their targets (its expected trace lines never show)
# fails. New scripts under replays/ are picked up at the next build. They draw only the frames
# they photograph (every frame is still played), which keeps the test command short; some
# replays are played both ways to show that the screenshots come out the same.
file(GLOB_RECURSE FLORBIN_REPLAYS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/replays/*.replay)
foreach(replay ${FLORBIN_REPLAYS})
  get_filename_component(replay_name ${replay} NAME_WE)
  add_test(NAME replay.${replay_name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/replay.sh --no-build ${replay} ${CMAKE_BINARY_DIR}/shots)
  set_tests_properties(replay.${replay_name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "FLORBIN_BUILD=${CMAKE_BINARY_DIR};FLORBIN_SHOTS_ONLY=1;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
    FIXTURES_SETUP replay.${replay_name})
endforeach()
# The reference pictures (replays/reference/README.md): after each replay that has some, its
# screenshots are compared with them under the tolerance stated there ("reference_shots.<name>",
# which runs the replay first); a picture that moved is named with where it moved, and the
# reference, the new picture and their difference are put side by side in
# build/reference-diff/<name>/. scripts/update-reference-shots.sh is the way to change them.
file(GLOB FLORBIN_REFERENCE_SHOTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/replays/reference/*/*.png)
set(FLORBIN_REFERENCED "")
foreach(shot ${FLORBIN_REFERENCE_SHOTS})
  get_filename_component(folder ${shot} DIRECTORY)
  get_filename_component(replay_name ${folder} NAME)
  list(APPEND FLORBIN_REFERENCED ${replay_name})
endforeach()
list(REMOVE_DUPLICATES FLORBIN_REFERENCED)
foreach(replay_name ${FLORBIN_REFERENCED})
  add_test(NAME reference_shots.${replay_name} COMMAND ${FLORBIN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/shots/reference_shots.py
    check ${replay_name} ${CMAKE_BINARY_DIR}/shots --diff-dir ${CMAKE_BINARY_DIR}/reference-diff/${replay_name})
  set_tests_properties(reference_shots.${replay_name} PROPERTIES FIXTURES_REQUIRED replay.${replay_name})
endforeach()
# Every scene the replays show at a screen class has a reference picture there (after every replay).
add_test(NAME reference_shots_cover COMMAND ${FLORBIN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/shots/reference_shots.py
  cover ${CMAKE_BINARY_DIR}/shots)
list(TRANSFORM FLORBIN_REPLAYS REPLACE ".*/([^/]*)\\.replay$" "replay.\\1" OUTPUT_VARIABLE FLORBIN_REPLAY_FIXTURES)
set_tests_properties(reference_shots_cover PROPERTIES FIXTURES_REQUIRED "${FLORBIN_REPLAY_FIXTURES}")
# The script that changes them shows a change without storing it, and stores only with --accept.
add_test(NAME reference_shots_update COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/update_reference_shots.sh
  ${CMAKE_BINARY_DIR})
# A pause changes nothing but time: a replay of each mini-game played straight and with a pause
# in the middle give the same trace (moved by the pause) and the same screenshots.
foreach(paused touchme/touchme_tv_loss:1.2 spiderdrop/spiderdrop_keys:2.5 swipeme/swipeme_keys:2.2
        rescueme/rescueme_lost_on_level_1:4.0)
  string(REPLACE ":" ";" paused ${paused})
  list(GET paused 0 replay)
  list(GET paused 1 at)
  get_filename_component(replay_name ${replay} NAME)
  add_test(NAME pause_same.${replay_name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/pause_same.sh
    ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/replays/${replay}.replay ${at} 2.5)
  set_tests_properties(pause_same.${replay_name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endforeach()
# Drawing every frame and drawing only the photographed ones give the same screenshots, byte for
# byte ("replay_shots_only_same.<name>"): a whole game, and every replay whose scene stands
# still long enough for its pieces to be drawn from the composed picture when every frame is
# drawn (the paused games, the key-help and rules cards, the diary's history, the bath).
file(GLOB FLORBIN_SHOTS_ONLY_SAME CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/replays/*/*_pause*.replay
  ${CMAKE_SOURCE_DIR}/replays/*/*_help_and_away*.replay ${CMAKE_SOURCE_DIR}/replays/*/*_cards_*.replay
  ${CMAKE_SOURCE_DIR}/replays/home/rules_cards*.replay ${CMAKE_SOURCE_DIR}/replays/diary/diary_tour*.replay)
list(APPEND FLORBIN_SHOTS_ONLY_SAME ${CMAKE_SOURCE_DIR}/replays/touchme/touchme_tv_loss.replay
  ${CMAKE_SOURCE_DIR}/replays/home/home_bath.replay)
list(REMOVE_DUPLICATES FLORBIN_SHOTS_ONLY_SAME)
foreach(replay ${FLORBIN_SHOTS_ONLY_SAME})
  get_filename_component(replay_name ${replay} NAME_WE)
  add_test(NAME replay_shots_only_same.${replay_name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/shots_only_same.sh
    ${CMAKE_BINARY_DIR} ${replay})
  set_tests_properties(replay_shots_only_same.${replay_name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endforeach()
# The rule of the replays' expect lines (tools/replay/expect_lines.py): whole trace events, met
# only from the replay's first input on; and the picture comparison of the references (the
# tolerance per channel, the count of pixels, the report, the stored form).
add_test(NAME replay_expect_lines COMMAND ${FLORBIN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/replay/test_expect_lines.py)
add_test(NAME reference_shots_compare COMMAND ${FLORBIN_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/shots/test_shot_diff.py)
