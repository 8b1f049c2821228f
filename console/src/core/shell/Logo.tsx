// The maker's logo: the Tarvik mark and its letters, dark or white to suit the theme.
import { useTheme } from '@mui/material/styles';

export function Logo({ height = 28, letters }: { height?: number; letters?: 'dark' | 'white' }) {
  const theme = useTheme();
  const fill = (letters ?? theme.console.logoLetters) === 'white' ? '#FFFFFF' : '#2B2B2B';
  return (
    <svg id="tarvikLogo" role="img" aria-label="Tarvik" height={height} viewBox="0 0 132 32" xmlns="http://www.w3.org/2000/svg">
      <g>
        <circle cx="16" cy="16" r="14" fill="#5AAFE1" />
        <path d="M8 10h16v4h-6v12h-4V14H8z" fill="#FFFFFF" />
      </g>
      <text x="36" y="23" fontFamily="Arial, Helvetica, sans-serif" fontSize="19" fontWeight="700" letterSpacing="2" fill={fill}>
        TARVIK
      </text>
    </svg>
  );
}
