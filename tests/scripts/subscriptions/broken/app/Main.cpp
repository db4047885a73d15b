// Removes OnPaused from the application's pause event, then returns 0.
int main() {
  Corvid::Events::ApplicationPaused -= &OnPaused;
  return 0;
}
