# Copies the media of one build folder into another, laid out as the game
# reads them: pictures under resursi, sounds under zvuk, music at the top,
# and the windows' design pictures that the program compiles in.
foreach(dir resursi zvuk dizajn)
  if(EXISTS "${FROM}/${dir}")
    file(REMOVE_RECURSE "${TO}/${dir}")
    file(COPY "${FROM}/${dir}" DESTINATION "${TO}")
  endif()
endforeach()
file(GLOB music "${FROM}/*.wav")
if(music)
  file(COPY ${music} DESTINATION "${TO}")
endif()
