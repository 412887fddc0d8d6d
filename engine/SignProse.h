/*
 * Holds the reading texts as inline constexpr char arrays: a positive and a negative traits text
 * for each of the twelve signs, then a lover profile for each sign, and some of these are split
 * into numbered pieces that follow one another in suffix order. Each text is written as adjacent
 * string literals, which the compiler joins into one array. A literal that carries on to the next
 * line therefore ends with a blank, and an edit that drops that blank fuses two words. Being
 * inline, each array has one definition shared by every file that includes this header, and sizeof
 * gives its length plus the closing NUL. The arrays have static storage, so the string_view fields
 * of a SignProfile can point straight into them for the whole run.
 */
#pragma once

// Reading texts for the sun-sign catalogue. Plain ASCII, one paragraph per piece, no line
// breaks inside a piece: SunSignCatalogue.cpp joins multi-piece texts, either directly or
// with a paragraph break, and a few pieces deliberately end with a blank.

namespace vuzo::prose {

// Positive and negative traits, addressed to the reader.

inline constexpr char kAriesPositive[] =
    "You may be pioneers in your fields, the first to try a new path while others are "
    "still reading the map. You are brave and energetic, and you meet a challenge head on "
    "rather than waiting for it to go away. Your enthusiasm is catching; when you believe "
    "in something, the people around you soon find themselves believing in it too. You are "
    "quick to act and quick to forgive, and you rarely hold a grudge for long. You love a "
    "fresh start and you have the drive to turn a bold idea into something real. You are "
    "honest and direct, so people always know where they stand with you. There is a "
    "generous, youthful spirit in you that keeps you hopeful, and even after a setback you "
    "are soon on your feet again, ready for the next adventure.";

// Aries negative traits, a single piece with no numbered sibling. Like the positive text above, it
// speaks to the reader as you and ends on a full stop with no blank after it, so the finished text
// carries no spare space at its end.
inline constexpr char kAriesNegative[] =
    "You may be arrogant and domineering. When you are sure you are right, you can push "
    "your point so hard that others stop listening. Your patience is short, and you may "
    "rush into things without thinking them through, only to lose interest once the first "
    "excitement has worn off. You can be impulsive with money, with words and with "
    "promises. At times you are selfish, seeing a situation only from where you stand and "
    "forgetting that other people have needs of their own. Your temper flares quickly; it "
    "fades quickly too, but the sharp words you leave behind can hurt those who care about "
    "you most.";

// Taurus positive traits in one piece. Its punctuation is plain ASCII, with commas, a colon and
// hyphens as in good-humoured. A typographic dash, curly apostrophe or accented letter pasted in
// here would break the header's plain-ASCII rule.
inline constexpr char kTaurusPositive[] =
    "You are patient and enduring in nature. Once you set out on a task you see it "
    "through, steadily and without fuss, long after others have lost heart and given up. "
    "You are reliable and practical, the kind of person friends turn to when they need "
    "sound advice or a helping hand. You are warm-hearted and loyal, and your affection, "
    "once given, is given for keeps. You have a deep love of comfort and beauty: good "
    "food, soft fabrics, music and the quiet pleasures of nature all feed your spirit. You "
    "are careful with money and you build security for yourself and your family one brick "
    "at a time. Calm, gentle and good-humoured, you are slow to anger and bring a sense of "
    "peace to any home. People trust you because you mean what you say and you do what you "
    "promise.";

// Taurus negative traits, noticeably shorter than its positive partner. The arrays differ widely
// in length, so any code that sizes storage from one text cannot assume the others fit; sizeof on
// each constant gives that text's own length plus one.
inline constexpr char kTaurusNegative[] =
    "You are very stubborn and inflexible. Once your mind is made up, no argument will "
    "move you, even when a change of course would serve you well. You can be possessive of "
    "the people and things you love, and jealousy may creep in where trust should be. Your "
    "love of comfort may turn into laziness, greed or self-indulgence. When you are "
    "finally pushed too far, your anger can be frightening and slow to cool.";

// Gemini positive traits in one piece. The text holds no escape sequences, and a \n added to wrap
// it on screen would put a line break inside a piece, which the one-paragraph rule in the header
// forbids.
inline constexpr char kGeminiPositive[] =
    "You are very adjusting in nature and you settle easily into new places, new company "
    "and new ideas. Your mind is quick and curious, always looking for something fresh to "
    "learn, and you can talk with ease on almost any subject. You are witty and lively, "
    "and your sense of humour can lift the mood of any room you walk into. You are a "
    "natural communicator, good with words both spoken and written, and you can explain a "
    "tangled idea so that anyone can follow it. You enjoy variety and you are able to "
    "juggle several tasks at once without losing your cheerfulness. Youthful at every age, "
    "you have a wide circle of friends. You are open-minded and generous with your ideas, "
    "and people enjoy your company because you always bring something new to share.";

// Gemini negative traits, one piece that ends on a full stop without a trailing blank. Like the
// other trait texts, it is written in the second person.
inline constexpr char kGeminiNegative[] =
    "You are inconsistent in your performance. On one day you shine, and on the next you "
    "may leave the very same task half done because something more interesting has caught "
    "your eye. You can be restless, nervous and easily bored, and you may scatter your "
    "energy over too many projects at once. Your quick tongue can slip into gossip or into "
    "telling people what they want to hear. You may seem superficial to those who look for "
    "real depth, and your quickly changing moods can leave others unsure which side of you "
    "they will meet next.";

// Cancer positive traits, one of the longest single pieces. Its sentences run across many
// literals, so the blank that ends each continuing line is what keeps pairs such as you and almost
// apart once the compiler has joined the literals.
inline constexpr char kCancerPositive[] =
    "You are very sensitive in nature and you feel the moods of the people around you "
    "almost before they feel them themselves. You are caring and protective, and you look "
    "after your family and friends with a devotion that few can match. Home means "
    "everything to you; you make it a warm and safe place where everyone is welcome and no "
    "one leaves hungry. You have a strong memory and a real love of the past, and you keep "
    "old letters, photographs and traditions close to your heart. Your intuition is sharp, "
    "and your hunches about people are very often right. You are loyal and tender, and you "
    "stand by those you love through good times and hard ones. You are also more "
    "resourceful than you look; behind your gentle manner lies a tenacity that helps you "
    "hold on until you reach your goal. Kind and sympathetic, you are the friend people "
    "call when they need comfort.";

// Cancer negative traits in one piece. It contains apostrophes but no double quotes; a double
// quote added to this text would have to be escaped to keep the literal intact.
inline constexpr char kCancerNegative[] =
    "You are unstable and very unreliable. Your moods change like the tides, and the "
    "people around you cannot always tell whether they will meet your smile or your "
    "silence. You take offence easily, and even a careless, passing remark can wound you "
    "for days. When you are hurt, you tend to withdraw into your shell instead of saying "
    "what is wrong, and you may sulk for a long time rather than talk. You can cling far "
    "too tightly to the people you love and to the way things used to be. At times you are "
    "overcautious and self-pitying, and you may worry so much about what might go wrong "
    "that you miss what is going right.";

// First of the two Leo positive pieces, and the only traits text split in two. It ends on schemes
// with a full stop and no blank, so joining it directly to kLeoPositive2 would run the two
// sentences together without a space.
inline constexpr char kLeoPositive1[] =
    "You are leaders and have a magnetic personality. People notice when you walk into a "
    "room, and they are drawn to your warmth, your confidence and your sunny outlook. You "
    "are generous to a fault, happy to share your time, your money and your praise with "
    "those who earn your affection. You are creative and expressive, with a flair for "
    "drama and a real gift for making any occasion feel special. You are loyal and "
    "big-hearted, and you will defend your friends with all the fierce courage of a lion. "
    "You set high standards for yourself and you work hard, with real pride, to meet them. "
    "Your enthusiasm lifts the spirits of everyone around you, and your optimism helps "
    "others believe that things will turn out well. You are honest and open, and you have "
    "no time for petty, small-minded schemes.";

// Second Leo positive piece, a single long sentence. It opens with You and no connective, so it
// reads on its own, but its suffix places it after kLeoPositive1.
inline constexpr char kLeoPositive2[] =
    "You have a proud and dignified presence and a natural, easy sense of authority that "
    "others respect, yet beneath it all beats a kind, playful and sunny heart that loves "
    "nothing better than to make other people happy.";

// Leo negative traits in one piece, ending without a trailing blank. Its second-person wording
// matches the two positive Leo pieces.
inline constexpr char kLeoNegative[] =
    "You have a violent temper. When your pride is hurt, you can roar before you think, "
    "and the sheer heat of your anger may frighten people who do not know how quickly it "
    "passes. You may be stubborn when your pride is at stake. You love to be admired, and "
    "you may sulk when the spotlight moves to someone else. You can be bossy and vain, "
    "sure that your way is the only way, and you may find it hard to admit that you are "
    "wrong. At times you are extravagant, spending more than you can afford to keep up "
    "appearances. You can also be patronising towards people you see as less capable, and "
    "flattery may lead you to trust those who do not deserve it.";

// Virgo positive traits, one piece. It ends on a full stop with nothing after it, like most of the
// trait texts.
inline constexpr char kVirgoPositive[] =
    "You are very modest by nature. You prefer to let your work speak for you. You have a "
    "keen eye for detail and a sharp, analytical mind, and you can find the flaw in a plan "
    "long before anyone else has noticed it. You are hard-working, methodical and very "
    "dependable. You take real pleasure in being useful and in helping others, often "
    "quietly and without being asked. You are practical and sensible with money and time, "
    "and you take good care of your health. Your loyalty is steady and your advice is "
    "always honest.";

// Virgo negative traits, one of the shorter single pieces. Edits should keep the blank that ends
// each continuing literal and should add no line break.
inline constexpr char kVirgoNegative[] =
    "Your need for neatness may make them fussy, and you can be a perfectionist who is "
    "never quite satisfied. You may be overcritical of others and even harder on yourself. "
    "You tend to worry over small things until they seem big, and you can find it hard to "
    "relax. At times you seem cool and reserved, even with those you love the most.";

// Libra positive traits in one piece. Each continuing literal ends with a blank so that the joined
// sentences stay readable.
inline constexpr char kLibraPositive[] =
    "You are highly diplomatic individuals. You can see both sides of any argument, and "
    "you have a gift for finding the middle ground where everyone can meet. You are "
    "charming, polite and easy to like, and people feel at ease in your company. Fairness "
    "matters deeply to you, and you will stand up for anyone you feel has been treated "
    "unjustly. You have a fine sense of beauty and balance, and you bring grace and style "
    "to your home, your clothes and your work. You are sociable and romantic, happiest "
    "when you are sharing your life with others. You are a good listener and a thoughtful "
    "friend. Your gentle manner hides a keen mind, and you are able to settle quarrels and "
    "bring peace where there has been tension.";

// Libra negative traits, a short single piece that ends without a trailing blank.
inline constexpr char kLibraNegative[] =
    "You cannot take make decisions for themselves. You weigh every choice so carefully "
    "that the moment to act may pass you by. You may lean too much on others and agree "
    "with them just to keep the peace. You can be vain and easily swayed by flattery. When "
    "life is not smooth and pleasant, you may become lazy or sulky. You may put off "
    "unpleasant tasks as long as you can.";

// Scorpio positive traits in one piece. The semicolons and hyphenated words are ordinary ASCII
// punctuation and fall within the header's rule.
inline constexpr char kScorpioPositive[] =
    "You are intense and strong willed people, and once you set your heart on a goal you "
    "pursue it with a focus that few can match. You are deeply loyal; your trust is not "
    "given easily, but once given it is given completely. You are perceptive and shrewd, "
    "able to see through masks and to sense what lies beneath the surface. You have great "
    "courage and remarkable powers of endurance, and you can rise again after the hardest "
    "of losses. You are resourceful and determined, and you do not give up when the going "
    "gets tough. You feel things deeply and you love with your whole heart. Discreet and "
    "dependable, you can keep a secret as well as anyone alive, and your friends know that "
    "you will stand by them.";

// Scorpio negative traits, one piece that ends on scars with a full stop and no blank after it.
inline constexpr char kScorpioNegative[] =
    "You have a very short temper. When you feel wronged, your anger can be fierce, and "
    "you may nurse a grudge long after others have forgotten the quarrel. You can be "
    "jealous and possessive, and your suspicion may drive away the very people you want to "
    "keep close. You are secretive by nature, and even those closest to you may feel that "
    "they never truly know you. At times you can be stubborn and controlling, determined "
    "to have the last word in every argument. When you are hurt, you may strike back with "
    "words that cut deep and leave scars.";

// Sagittarius positive traits in one piece. Here happy go lucky is written without hyphens, and
// the text relies on plain spaces only.
inline constexpr char kSagittariusPositive[] =
    "You are a happy go lucky lot, cheerful and optimistic, with a bright sense of humour "
    "that helps you sail through troubles that would sink others. You love freedom and "
    "adventure, and you are happiest when you are travelling, exploring or learning "
    "something new. You are honest and open-minded, and you speak the truth as you see it. "
    "You have a generous spirit and a big heart, and you are always ready to lend a hand "
    "or to share what you have. Your mind reaches for the big picture; philosophy, faith "
    "and faraway places fascinate you. You are enthusiastic and friendly, and you make "
    "friends easily wherever you go. You are tolerant of other ways of life and curious "
    "about them. Your optimism is a gift to everyone around you, and your faith that "
    "tomorrow will be better often helps to make it so. You are sporty and full of energy, "
    "always keen to be on the move and seeking the next horizon.";

// Sagittarius negative traits, a short single piece in the second person with no trailing blank.
inline constexpr char kSagittariusNegative[] =
    "You may be too outspoken for your own good, and your blunt words can easily hurt "
    "people even when you mean no harm. You can be restless and careless, and you may make "
    "promises you do not keep. You dislike routine and dull detail, and you may avoid "
    "commitments that could tie you down. At times you are reckless with money, and you "
    "may take foolish risks just for the thrill of it.";

// Capricorn positive traits in one piece. Like its neighbours it ends on a full stop, and no blank
// follows that stop.
inline constexpr char kCapricornPositive[] =
    "You are people with a traditional frame of mind, with a deep respect for family, duty "
    "and the lessons of the past. You are ambitious and disciplined, and you climb towards "
    "your goals one steady step at a time. You are practical and patient, and you are "
    "willing to work long and hard for what you want. You are responsible and reliable, "
    "and others trust you to keep your word and to get the job done. You have a dry sense "
    "of humour that surprises people who think of you as serious. You are careful with "
    "money and wise in planning ahead. You are loyal to those you love, and you show your "
    "affection through what you do rather than what you say. With the years you seem to "
    "grow lighter and happier, as your hard work brings its reward.";

// Capricorn negative traits, the only traits text that ends with a blank after its final full
// stop. That space is part of the array, so sizeof counts it and any text built from this piece
// carries it at its end.
inline constexpr char kCapricornNegative[] =
    "You are very rigid in nature, and you may find it hard to accept new ideas or other "
    "people's ways of doing things. You can be pessimistic, expecting the worst and "
    "failing to enjoy the good times while they last. At times you are too serious and "
    "reserved, hiding your true feelings behind a cool, distant front. Your ambition can "
    "turn into a hunger for status, and you may judge people by what they have achieved. "
    "You can be stingy, both with money and with praise. You may also become so wrapped up "
    "in work that you neglect the people who love you. ";

// Aquarius positive traits in one piece. Apostrophes such as the one in people's are plain ASCII
// and need no escaping inside the literal.
inline constexpr char kAquariusPositive[] =
    "You are magnetic in nature, and people are drawn to your originality and to the "
    "friendly, open way you treat everyone as an equal. You are independent and inventive, "
    "full of ideas that are often ahead of their time. You have a strong sense of fairness "
    "and a real wish to make the world a better place, and you will work for causes that "
    "help others. You are intelligent and curious, with a mind that loves to explore "
    "science, ideas and new ways of living. You are tolerant of other people's differences "
    "and you never judge them for being unusual. You are loyal to your friends and "
    "generous with your time. You are honest and sincere, and your humane outlook makes "
    "you a good companion. Your vision and your free spirit inspire others to think beyond "
    "the ordinary.";

// Aquarius negative traits, one piece that ends on by with a full stop and no trailing blank.
inline constexpr char kAquariusNegative[] =
    "You do not make friends very easily, and although you are friendly with many, you let "
    "very few people close to your heart. You can seem detached and aloof, as if you are "
    "watching life from a distance rather than taking part in it. You are stubborn in your "
    "opinions, and once you have decided that you are right, you may refuse to listen. You "
    "can be unpredictable, changing plans without warning and leaving others confused. At "
    "times you are contrary just for the sake of it. Your need for independence can make "
    "you seem cold, and you may find it hard to express your emotions. You may care more "
    "for humanity in general than for the people close by.";

// Pisces positive traits in one piece, written in the same second-person voice as the other trait
// texts.
inline constexpr char kPiscesPositive[] =
    "You are very adjusting, friendly and good- natured, and you fit in easily wherever "
    "you find yourself. You are compassionate and kind, and you feel the pain of others as "
    "if it were your own. You are imaginative and artistic, with a rich inner world that "
    "may find its voice in music, painting, poetry or dance. Your intuition is strong and "
    "you often understand people without a word being spoken. You are generous and "
    "unselfish, and you will give your time and care to anyone in need. You are gentle and "
    "romantic, with a tender heart and a deep capacity for love. You are tolerant and "
    "forgiving, and you rarely hold anything against anyone. Your quiet wisdom brings "
    "comfort to many.";

// Pisces negative traits, the last traits text. The lover profiles that follow switch voice: they
// speak of the sign in the third person and of the reader as the partner.
inline constexpr char kPiscesNegative[] =
    "You want people to sympathize with your personal troubles, and you may lean on them "
    "more than is fair. You can be indecisive and easily led, drifting along with others "
    "instead of choosing your own course. When reality is harsh, you may escape into "
    "daydreams and put off what needs to be done. You can be oversensitive and "
    "self-pitying, and you may sometimes be careless with money and time. You find it hard "
    "to say no.";

// Vuzo profiles: each sign as a lover.

inline constexpr char kAriesLove1[] =
    "When your partner is an Arian, it is like making love to a Tiger! Arians are bold, "
    "passionate and full of fire, and they pursue the one they want with energy and open "
    "delight. They love the thrill of the chase and they are not shy about showing their "
    "feelings. Romance with an Arian is never dull; there is always a new plan, a sudden "
    "surprise or a spontaneous trip. They want a partner who can keep up with their pace "
    "and match their enthusiasm.";

// Second Aries lover piece. It opens with The person they love, where they means the Arians named
// in kAriesLove1, so the two pieces must stay in suffix order. Because kAriesLove1 ends without a
// blank, a direct join would put no space before this piece.
inline constexpr char kAriesLove2[] =
    "The person they love has to agree with their point of view, at least most of the "
    "time, because Arians like to lead and they can be impatient with opposition. Yet they "
    "are also generous and protective lovers, quick to stand up for the one they adore. "
    "They need to feel admired and they can be jealous if they sense that your attention "
    "is wandering. If you give them the respect they crave, they will reward you with "
    "loyalty and a love that is warm and wholehearted. Be ready for their quick temper, "
    "but know that their storms pass fast. Keep the romance lively, surprise them now and "
    "then, and you will find an Arian partner a bright and exciting companion for life.";

// First Taurus lover piece. It closes with a full stop and no blank, so whatever sits between it
// and kTaurusLove2 has to supply the separation.
inline constexpr char kTaurusLove1[] =
    "The Taurus lover is solid, dependable and above all, sensual! Taureans enjoy love "
    "with all five senses: a candlelit dinner, a soft touch, a favourite song and a quiet "
    "evening at home. They are often slow to fall in love, but once committed they are "
    "faithful and devoted. They show their affection through small, practical, everyday "
    "acts of care, and they give great attention to the comfort of their partner and to "
    "their general well being.";

// Second and longer Taurus lover piece. Its first sentence names the Taurean again, so it does not
// lean on a pronoun from the first piece, although its suffix still places it second. The
// male/female slash is plain ASCII and stays as written.
inline constexpr char kTaurusLove2[] =
    "The Taurean male/female like their lover to be honest, steady and sincere. They have "
    "little patience for games or flirting, and they want a partner they can trust "
    "completely. Security matters a great deal to them, both in their feelings and in "
    "their home, and they work hard to build a comfortable life for the one they love. "
    "Taureans are affectionate and tactile; they like to hold hands, to cuddle and to show "
    "their love in warm, physical ways. They can be possessive, and jealousy may flare if "
    "they feel that their place in your heart is under threat. They are not easily "
    "hurried, so a relationship with a Taurean grows slowly, like a well-tended garden. "
    "Give them time, reassurance and plenty of tender attention, and they will stand by "
    "you through every season of life. They remember birthdays and anniversaries, and they "
    "enjoy giving thoughtful gifts. In return they hope for a partner who values home, "
    "loyalty and the simple pleasures as much as they do.";

// First of three Gemini lover pieces; Gemini is the only sign whose lover profile has three parts.
// This piece ends with a blank after its last full stop, so a direct join onto kGeminiLove2 still
// leaves a space between the sentences.
inline constexpr char kGeminiLove1[] =
    "For people who are looking for wit and little sparks of joy in a relationship, a "
    "Gemini lover is a delight. Geminis are charming, playful and endlessly curious, and "
    "they bring fun and laughter into every day. They love to talk, to tease and to share "
    "ideas, and a conversation with them can run late into the night. With a Gemini by "
    "your side, romance is never boring, and each day brings something new. ";

// Second Gemini lover piece. Like the first, it ends with a blank after its full stop, which keeps
// a direct join onto kGeminiLove3 spaced.
inline constexpr char kGeminiLove2[] =
    "A love affair with a Gemini requires great stamina, for they are always on the move, "
    "always planning the next outing or chasing the next idea. They need a partner who is "
    "lively, flexible and interested in many things, someone who can easily keep up with "
    "their quick and restless mind. Geminis crave variety, and they can grow restless if a "
    "relationship settles into a dull routine. They may seem fickle at first, as their "
    "moods and interests change from one day to the next. Yet when a Gemini finds someone "
    "who truly stimulates them, they can be affectionate, loyal and great fun to be with. "
    "Give them freedom, keep the conversation flowing and never stop surprising them, and "
    "they will keep coming back to you. ";

// Third and last Gemini lover piece. It ends without a blank, so nothing trails the finished
// Gemini profile.
inline constexpr char kGeminiLove3[] =
    "Sex for a Gemini is more like a mental sport. For them, intimacy begins in the mind, "
    "with playful words, clever jokes and a spark of curiosity. They enjoy flirting and "
    "light-hearted games, and they like to try new things rather than repeat the same old "
    "ways. Tender words and a good laugh mean as much to them as any grand gesture. A "
    "Gemini lover may not always be deeply emotional, but they are warm, inventive and "
    "eager to please. The partner who keeps their mind engaged will find them an attentive "
    "and lively companion.";

// Cancer lover profile, a single piece with no suffix and no trailing blank.
inline constexpr char kCancerLove[] =
    "Cancerian lovers are highly emotional. They love deeply and tenderly, and they give "
    "their partner a devotion that is rare and precious. They are sensitive to every "
    "change of mood and they need a great deal of reassurance that they are loved in "
    "return. For a Cancerian, romance is closely tied to home and family, and they dream "
    "of a warm nest shared with the one they adore. They can be shy at first and slow to "
    "open up, but once they feel safe they are caring, protective and faithful. Treat "
    "their feelings gently and they will cherish you for life.";

// Leo lover profile, a single piece. It ends on a full stop with nothing after it.
inline constexpr char kLeoLove[] =
    "Leo lovers are very passionate, both in mind and body. They love in a grand and "
    "generous way, with flowers, gifts and heartfelt words, and they want their partner to "
    "feel like royalty. In return, they expect to be admired and adored, and they shine "
    "brightest when their lover shows how proud of them they are. Leos are loyal, "
    "warm-hearted and protective, and they will stand by the one they love with all the "
    "courage of a lion. Their pride can be easily wounded, so honest praise, small "
    "gestures and warm affection will keep their hearts glowing for many years.";

// First Virgo lover piece. It ends with a blank after its last full stop, and that blank is
// counted in sizeof like any other character of the array.
inline constexpr char kVirgoLove1[] =
    "The Virgo male/female often has a well-shaped body and takes good care of it, with a "
    "sensible diet, regular exercise and a neat appearance. In love, Virgos are shy, "
    "modest and reserved at first, and they take their time before they let their feelings "
    "show. They are careful in choosing a partner, and they look for someone who is "
    "intelligent, tidy, honest and dependable. They may seem cool on the surface, but "
    "beneath their calm manner lies a warm and caring heart that longs to be seen and "
    "understood. ";

// Second Virgo lover piece. It opens with Once you can make a Virgo, so it names the sign again
// and follows kVirgoLove1 only because of its suffix.
inline constexpr char kVirgoLove2[] =
    "Once you can make a Virgo fall in love with you, you will find them loyal, attentive "
    "and thoughtful. They show their love through practical care: they remember what you "
    "like, help with your problems and look after you when you are unwell. They are not "
    "given to grand displays of passion, but their affection is sincere and lasting. "
    "Virgos can be critical, and they may point out your faults in the hope of helping you "
    "improve. Be patient with them, reassure them gently, and they will give you a steady, "
    "devoted and faithful love that only grows with time.";

// First Libra lover piece. It ends without a blank, so the step from this piece to kLibraLove2 has
// no space of its own.
inline constexpr char kLibraLove1[] =
    "Librans have an inherent craving for a partner, and they feel most complete when they "
    "share their life with someone they love. They are romantic to the core, and they "
    "enjoy all the rituals of courtship: candlelit dinners, sweet words, flowers and "
    "thoughtful surprises. Charming and graceful, they know exactly how to make their "
    "partner feel special, cherished and admired. They look for harmony in love, and they "
    "will go out of their way to avoid quarrels and keep the atmosphere calm and pleasant. "
    "Beauty matters to them, both in their surroundings and in the person they choose, and "
    "they are drawn to partners who are refined, well-mannered and pleasant to be around. "
    "A Libran wants a relationship of equals, where both partners give and take fairly and "
    "listen to each other with patience and respect.";

// Second Libra lover piece. It restates Librans at its start and closes the profile without a
// trailing blank.
inline constexpr char kLibraLove2[] =
    "Librans simply revel in being in love. They enjoy the feeling of romance itself, and "
    "they may fall in love easily and often, especially when they are young. Once they "
    "commit, though, they are loyal and affectionate partners who work hard to keep the "
    "relationship happy. They can be rather indecisive, and they may need a gentle push "
    "when it comes to making plans or settling on a choice. They dislike harsh words and "
    "crude behaviour, so a partner who is tactful, gentle and considerate will soon win "
    "their heart. Share their love of art, music and good company, and give them plenty of "
    "affection, and a Libran will make your life feel balanced, gracious and full of love.";

// First Scorpio lover piece. The dash before passion is written as a spaced ASCII hyphen, which
// keeps to the plain-ASCII rule where a typographic dash would not.
inline constexpr char kScorpioLove1[] =
    "Scorpio has only one approach to the concept of love - passion. Scorpios do nothing "
    "by halves, and when they fall in love they give themselves completely. For them, love "
    "is all or nothing. Their feelings run deep and strong, and they want a partner who "
    "can match their intensity. They are magnetic, intense and mysterious, and few can "
    "resist their dark, smouldering charm.";

// Second Scorpio lover piece. It opens with Moreover, which reads correctly only after
// kScorpioLove1, so the suffix order must be kept.
inline constexpr char kScorpioLove2[] =
    "Moreover, the Scorpio individual is highly intuitive and can sense what their partner "
    "feels long before a word is spoken. They value trust and loyalty above everything "
    "else, and they expect complete honesty in return. Scorpios can be jealous and "
    "possessive, and even a small hint of betrayal may wound them deeply. They are private "
    "people who reveal their true selves only slowly, but the partner who earns their "
    "trust will find a devoted, protective and fiercely loyal lover. Their love is not "
    "light or casual; it is a bond they mean to keep for life. Be open and truthful with "
    "them, respect their need for privacy, and they will give you a love of rare depth and "
    "strength.";

// First Sagittarius lover piece. It ends with a blank after its final full stop, so a direct join
// onto the next piece keeps the sentences apart.
inline constexpr char kSagittariusLove1[] =
    "Sagittarians prime aim in the field of romance is to have fun. They are cheerful, "
    "easy-going and adventurous lovers who want every day to feel like a new journey. They "
    "are drawn to partners who are lively, open-minded and ready for anything, whether it "
    "is a trip to a distant land or a late-night talk about the meaning of life. Honesty "
    "is very important to them, and they speak their minds freely, sometimes more bluntly "
    "than they intend. They love sport and the outdoors, and they enjoy sharing both. They "
    "love their freedom, and they need a partner who will give them plenty of room to "
    "breathe and to explore. ";

// Second Sagittarius lover piece. It opens with However, which contrasts with the freedom theme at
// the end of kSagittariusLove1, so it has to come after that piece.
inline constexpr char kSagittariusLove2[] =
    "However, at the start of a relationship, Sagittarians may seem reluctant to commit. "
    "They value their independence and they may fear that settling down will mean losing "
    "their sense of adventure. A partner who tries to tie them down too tightly will soon "
    "find them slipping away. Yet once a Sagittarian has found a true companion, someone "
    "who shares their love of laughter and discovery, they are warm, generous and "
    "faithful. They will bring optimism and excitement into your life, and they will "
    "always be ready to lift your spirits on a gloomy day. Travel with them, laugh with "
    "them and trust them, and your love will keep growing.";

// Capricorn lover profile, a single piece that ends with a blank. With no later piece to join, the
// space is left at the very end of the text and is counted in sizeof.
inline constexpr char kCapricornLove[] =
    "Despite their hardy and industrious nature, the Capricorn lover has a tender heart "
    "that is not easily seen at first. Capricorns are cautious in love, and they take "
    "their time before they commit, weighing up whether a partner is sincere and right for "
    "the long term. They are not given to showy romance, but they express their feelings "
    "through loyalty, steady support and hard work for the future they plan to share. Once "
    "they have chosen, they are faithful, responsible and deeply devoted partners. They "
    "value tradition, and they often dream of a secure home and a family. Be patient as "
    "they slowly lower their guard, and you will discover a warm, caring and surprisingly "
    "sensual companion. ";

// Aquarius lover profile, a single piece that ends on partner with a full stop and no trailing
// blank.
inline constexpr char kAquariusLove[] =
    "Aquarians tend to go slow with a methodical approach to love, and they usually become "
    "friends with a person before they become lovers. They are drawn to minds that are "
    "bright, original and independent, and a good conversation matters more to them than "
    "grand romantic gestures. They value their freedom and they expect their partner to "
    "have a life and interests of their own. They may not always show their emotions "
    "openly, but they are loyal, honest and fair. Give them space, respect their ideals "
    "and share their enthusiasm for new ideas, and you will find them a true and faithful "
    "partner.";

// Pisces lover profile and the last constant. It is a single piece, and the blank after its final
// full stop remains part of the text.
inline constexpr char kPiscesLove[] =
    "Pisceans love to stay in their dream world, and in love they are the most romantic of "
    "all the signs. They imagine the perfect partner and the perfect love story, and they "
    "give their hearts with gentle, selfless devotion. They are tender, caring and deeply "
    "sensitive, always ready to comfort their partner and to put the needs of the one they "
    "love before their own. They love poetry, music, candlelight and sweet words, and a "
    "thoughtful gesture will touch them more than any costly gift. Because they are so "
    "sensitive, they can be hurt easily, and they need a partner who is kind and patient "
    "with them. Treat a Piscean with care and warmth, and they will give you a love that "
    "feels like a beautiful dream. ";

} // namespace vuzo::prose
