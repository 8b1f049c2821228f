// Progress bar, offline banner, errors, successes and running sign-ins, in that order.
import Box from '@mui/material/Box';
import { errorSelector } from '../../notifications/notificationsSlice';
import { useAppSelector } from '../../store/hooks';
import { loadingSelector } from '../../store/qv/qvSelectors';
import { useDialogsSettled } from '../dialog/useDialogsSettled';
import { BusyBar } from './BusyBar';
import { ErrorList } from './ErrorList';
import { OfflineBanner } from './OfflineBanner';
import { SigningInBanner } from './SigningInBanner';
import { SuccessList } from './SuccessList';

export function NotificationArea() {
  const loading = useAppSelector(loadingSelector);
  const hasErrors = useAppSelector(errorSelector).length > 0;
  const settled = useDialogsSettled();
  return (
    <Box id="notificationArea">
      <Box sx={{ height: 4, mb: 1 }}>{loading && settled && <BusyBar />}</Box>
      <OfflineBanner />
      {hasErrors && settled && <ErrorList />}
      <SuccessList />
      <SigningInBanner />
    </Box>
  );
}
