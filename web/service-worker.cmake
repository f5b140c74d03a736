# Writes the service worker from its template: the list of every file in
# the site (but itself) to cache, and a version drawn from their contents,
# so a changed file makes browsers install the new worker.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(sums "")
set(listed "")
foreach(f IN LISTS files)
  file(MD5 "${SITE}/${f}" sum)
  string(APPEND sums "${f}:${sum}\n")
  string(APPEND listed "  '${f}',\n")
endforeach()
string(MD5 VERSION "${sums}")
set(FILES "${listed}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
# Newer than what it was made from, even when its text came out the same.
file(TOUCH "${SITE}/sw.js")
