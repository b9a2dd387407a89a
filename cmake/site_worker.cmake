# Writes the site's service worker (sw.js) from its template: every file of the site with its
# SHA-256, and a version that is a digest of all of them, so that any change of any file makes
# a new version.
#   cmake -DSITE=<site folder> -DTEMPLATE=<platform/web/page/sw.js> -P site_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(SITE_FILES "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  if(SITE_FILES)
    string(APPEND SITE_FILES ", ")
  endif()
  string(APPEND SITE_FILES "['${name}', '${digest}']")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
