# Copies a desktop build's pictures and fonts into the site: the rooms'
# (resursi), the windows' design pictures (dizajn) and the faces (fonts).
foreach(dir resursi dizajn fonts)
  file(REMOVE_RECURSE "${TO}/${dir}")
  if(EXISTS "${FROM}/${dir}")
    file(COPY "${FROM}/${dir}" DESTINATION "${TO}")
  endif()
endforeach()
