/*
 * Pins down which addresses WebAddress accepts and the exact wording of its refusals. Check()
 * yields an empty text for a good address and otherwise a message quoting the address and the
 * reason, while Scheme() extracts the part before the colon.
 */
#include <gtest/gtest.h>

#include "engine/net/WebAddress.h"

using engine::WebAddress;

TEST(WebAddress, AcceptsOnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    const char* problem;  // empty when accepted
  };
  const Case cases[] = {
      {"https://example.com/admin_dashboard/admin/api/get_android_games/G/amazon-store", ""},
      {"http://127.0.0.1:8080", ""},
      {"HTTPS://Example.com", ""},
      {"file:///etc/passwd", "refused address \"file:///etc/passwd\": scheme \"file\" is not http or https"},
      {"javascript:alert(1)", "refused address \"javascript:alert(1)\": scheme \"javascript\" is not http or https"},
      {"example.com/page", "refused address \"example.com/page\": it has no scheme"},
      {"", "refused address \"\": it has no scheme"},
      {"://example.com", "refused address \"://example.com\": it has no scheme"},
      {"https:example.com", "refused address \"https:example.com\": it names no host"},
      {"https://", "refused address \"https://\": it names no host"},
      {"https:///etc/passwd", "refused address \"https:///etc/passwd\": it names no host"},
      {"https://example.com/a b",
       "refused address \"https://example.com/a b\": it contains spaces or control characters"},
      {"https://example.com/\n",
       "refused address \"https://example.com/\n\": it contains spaces or control characters"},
  };
  // Whole messages are compared, so rewording a refusal means changing this table too.
  for (const Case& c : cases) EXPECT_EQ(WebAddress::Check(c.url), c.problem) << c.url;
}

TEST(WebAddress, SchemeIsLowerCasedAndMustBeWellFormed) {
  EXPECT_EQ(WebAddress::Scheme("HTTPS://x"), "https");
  EXPECT_EQ(WebAddress::Scheme("svn+ssh://x"), "svn+ssh");
  // A scheme has to start with a letter, so the leading digit leaves none at all.
  EXPECT_EQ(WebAddress::Scheme("1http://x"), "");
  // No slashes are needed after the colon, so a drive letter reads as a one-letter scheme.
  EXPECT_EQ(WebAddress::Scheme("C:\\path"), "c");
}
