# Copies the media of one build folder into another, laid out as the game
# reads them: pictures under resursi, sounds under zvuk, music at the top,
# and the windows' design pictures that the program compiles in; readable
# by all, whatever mode the other build left them in.
set(readable FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
foreach(dir resursi zvuk dizajn)
  if(EXISTS "${FROM}/${dir}")
    file(REMOVE_RECURSE "${TO}/${dir}")
    file(COPY "${FROM}/${dir}" DESTINATION "${TO}" ${readable})
  endif()
endforeach()
file(GLOB music "${FROM}/*.wav")
if(music)
  file(COPY ${music} DESTINATION "${TO}" ${readable})
endif()
