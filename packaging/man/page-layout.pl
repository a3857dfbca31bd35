#!/usr/bin/perl
# page-layout.pl PAGE.1: lets groff set the page as it is meant to be read.
# No line broken inside a word, at a hyphen neither: an option cut as
# "--first-" "number" reads as another. And Japanese text as Japanese is written: groff joins two input lines with a space and breaks output lines only at
# spaces: Japanese wrapped in the help text would get a space where it was
# wrapped, and a Japanese sentence could not be broken at all. Here, in the
# page's text lines, a line break between two Japanese characters, or after a
# Japanese comma or full stop (also one that ends a font macro's line), joins
# the lines without a space (\c), and a break point (\:) goes between Japanese
# characters, except before the marks that never begin a line (、。」 ...) and
# after those that never end one (「（ ...). The references to the other
# pages of yoruka name the section this page is in (1, or 6 for games).
use strict;
use warnings;
use utf8;

my $page = shift or die "usage: page-layout.pl PAGE.1\n";
open(my $in, '<:encoding(UTF-8)', $page) or die "$page: $!\n";
my @lines = <$in>;
close $in;

my ($section) = $page =~ /\.(\d)\z/ or die "$page: no section in the name\n";

my $wide = qr/[\p{Ea=W}\p{Ea=F}]/;
my $no_start = qr/[、。，．・：；？！ー）」』】〕〉》’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ～]/;
my $no_end = qr/[（「『【〔〈《‘“]/;
my $text = qr/^(?![.'])/;
# Lines that set words: text, and the font macros (".BR yoruka (1)、").
my $words = qr/^(?:(?![.'])|\.(?:B|I|BR|RB|IR|RI|BI|IB) )/;

for my $i (0 .. $#lines) {
    if ($lines[$i] =~ /^\.TH /) {
        $lines[$i] .= ".nh\n.cflags 0 -\n";
        next;
    }
    next unless $lines[$i] =~ $words;
    $lines[$i] =~ s/^(\.BR yoruka\S*) \(1\)/$1 ($section)/;
    $lines[$i] =~ s/(?<=$wide)(?<!$no_end)(?=$wide)(?!$no_start)/\\:/g if $lines[$i] =~ $text;
    my $next = $i < $#lines ? $lines[$i + 1] : '';
    next unless $next =~ $words && $next ne "\n";
    if ($lines[$i] =~ /[、。]\n\z/ || $lines[$i] =~ $text && $lines[$i] =~ /$wide\n\z/ && $next =~ /^$wide/) {
        my $break = $lines[$i] =~ /$no_end\n\z/ || $next =~ /^$no_start/ ? '' : '\\:';
        # "\:" then "\c": a break point where the lines meet, but no space.
        $lines[$i] =~ s/\n\z/$break\\c\n/;
    }
}

open(my $out, '>:encoding(UTF-8)', "$page.new") or die "$page.new: $!\n";
print $out @lines or die "$page.new: $!\n";
close $out or die "$page.new: $!\n";
rename "$page.new", $page or die "$page: $!\n";
