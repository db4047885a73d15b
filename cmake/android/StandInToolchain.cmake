# Stands in for the NDK's toolchain file where no NDK is installed, so the configure check can
# walk the Android branch of the build: it sets what the NDK's file sets and this build reads,
# and keeps the host compiler. It builds nothing that runs on a phone.
set(ANDROID ON)
if(NOT ANDROID_ABI)
  set(ANDROID_ABI arm64-v8a)
endif()
if(NOT ANDROID_PLATFORM)
  set(ANDROID_PLATFORM android-24)
endif()
