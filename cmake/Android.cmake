# The Android side of the build, entered when a toolchain sets ANDROID (the NDK's
# build/cmake/android.toolchain.cmake, or cmake/android/StandInToolchain.cmake for the configure
# check). The game becomes libmain.so, the library SDL's Java activity loads; see docs/android.md.

set(WARDEN_ANDROID_MIN_API 24)
set(WARDEN_ANDROID_ABIS arm64-v8a armeabi-v7a x86_64)

# The NDK's file sets ANDROID_PLATFORM_LEVEL; a bare ANDROID_PLATFORM reads "android-NN".
if(DEFINED ANDROID_PLATFORM_LEVEL)
  set(warden_api ${ANDROID_PLATFORM_LEVEL})
elseif(ANDROID_PLATFORM MATCHES "^android-([0-9]+)$")
  set(warden_api ${CMAKE_MATCH_1})
else()
  message(FATAL_ERROR "Android: ANDROID_PLATFORM is \"${ANDROID_PLATFORM}\"; expected android-NN, "
                      "NN ${WARDEN_ANDROID_MIN_API} or newer")
endif()
if(warden_api LESS WARDEN_ANDROID_MIN_API)
  message(FATAL_ERROR "Android: API level ${warden_api} is below ${WARDEN_ANDROID_MIN_API}, the oldest this "
                      "game is built for (set ANDROID_PLATFORM=android-${WARDEN_ANDROID_MIN_API} or newer)")
endif()
if(NOT ANDROID_ABI IN_LIST WARDEN_ANDROID_ABIS)
  message(FATAL_ERROR "Android: ABI \"${ANDROID_ABI}\" is not one of ${WARDEN_ANDROID_ABIS}")
endif()
message(STATUS "Android: ${ANDROID_ABI}, API level ${warden_api}; the game builds as libmain.so")
