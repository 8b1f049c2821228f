// Appears once the page is scrolled 100 px and brings it smoothly back to the top.
import Fab from '@mui/material/Fab';
import Zoom from '@mui/material/Zoom';
import KeyboardArrowUpIcon from '@mui/icons-material/KeyboardArrowUp';
import { useEffect, useState } from 'react';
import { useMessageText } from '../../i18n/useMessageText';

export const SCROLL_THRESHOLD_PX = 100;

export function ScrollToTopButton() {
  const msg = useMessageText();
  const [visible, setVisible] = useState(false);
  useEffect(() => {
    const onScroll = () => setVisible(window.scrollY >= SCROLL_THRESHOLD_PX);
    onScroll();
    window.addEventListener('scroll', onScroll, { passive: true });
    return () => window.removeEventListener('scroll', onScroll);
  }, []);
  return (
    <Zoom in={visible}>
      <Fab
        id="scrollToTopButton"
        size="small"
        color="primary"
        title={msg('ScrollToTop')}
        aria-label={msg('ScrollToTop')}
        onClick={() => window.scrollTo({ top: 0, behavior: 'smooth' })}
        sx={{ position: 'fixed', bottom: '3%', right: '3%' }}
      >
        <KeyboardArrowUpIcon />
      </Fab>
    </Zoom>
  );
}
