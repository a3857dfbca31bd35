#!/usr/bin/perl
# usage-for-help2man.pl [--locale LOCALE] PROGRAM OPTION: runs PROGRAM OPTION
# (in LOCALE) and passes on what it prints, its --help with the usage block in
# the one form help2man takes a synopsis from: "Usage: FORM", then "   or: FORM"
# for each further form, each form on one line. help2man runs this in place of
# the program, so that every form the program lists lands under SYNOPSIS
# whatever the help's language and layout:
#   Usage: prog A B          (forms on the heading's line, further forms under
#               C D           the first one's name, wrapped arguments under
#          prog --help        its arguments)
#   Usage:                   (a list of commands, each with its text below:
#     prog cmd A             the commands are the forms; the list stays in
#         what cmd does      the description as it is)
use strict;
use warnings;
use utf8;

binmode STDOUT, ':encoding(UTF-8)';
if (@ARGV && $ARGV[0] eq '--locale') {
    shift;
    $ENV{LC_ALL} = shift;
}
my ($program, @options) = @ARGV;
die "usage: usage-for-help2man.pl [--locale LOCALE] PROGRAM OPTION...\n" unless defined $program;
(my $name = $program) =~ s{.*/}{};

open(my $out, '-|:encoding(UTF-8)', $program, @options) or die "$program: $!\n";
my @lines = <$out>;
close $out;
my $status = $? >> 8;
chomp @lines;

# Columns as the terminal shows them: a Japanese character takes two.
sub width {
    my $w = 0;
    $w += /[\p{Ea=W}\p{Ea=F}]/ ? 2 : 1 for split //, shift;
    return $w;
}

sub with_synopsis {
    my @help = @_;
    return @help unless @help && $help[0] =~ /^(\S+:)( *)(.*)$/;
    my ($heading, $gap, $first) = ($1, $2, $3);
    my @forms;
    my @rest;
    if ($first ne '') {
        my $column = width($heading) + length $gap;
        @forms = ($first);
        my $i = 1;
        for (; $i < @help && $help[$i] =~ /^( +)(\S.*)$/; ++$i) {
            my ($indent, $text) = (length $1, $2);
            if ($indent == $column && $text =~ /^\Q$name\E(?: |$)/) {
                push @forms, $text;
            } elsif ($indent > $column + length $name) {
                $forms[-1] .= " $text";
            } else {
                last;
            }
        }
        @rest = @help[$i .. $#help];
    } else {
        my $column;
        my $in_form = 0;
        for my $line (@help[1 .. $#help]) {
            last if $line eq '';
            my ($indent, $text) = $line =~ /^( *)(.*)$/;
            $indent = length $indent;
            $column //= $indent if $text =~ /^\Q$name\E(?: |$)/;
            if (defined $column && $indent == $column && $text =~ /^\Q$name\E(?: |$)/) {
                push @forms, $text;
                $in_form = 1;
            } elsif ($in_form && $indent > $column + length $name) {
                $forms[-1] .= " $text";
            } else {
                $in_form = 0;
            }
        }
        return @help unless @forms;
        @rest = ('', @help[1 .. $#help]);
    }
    s/ +/ /g for @forms;
    return ("Usage: $forms[0]", (map {"   or: $_"} @forms[1 .. $#forms]), @rest);
}

@lines = with_synopsis(@lines) if grep { $_ eq '--help' } @options;
print "$_\n" for @lines;
exit $status;
