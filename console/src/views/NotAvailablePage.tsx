// Stands in for a page of the navigation that this console does not offer yet.
import Alert from '@mui/material/Alert';
import { PageHeader } from '../core/shell/header/PageHeader';
import { Message } from '../core/i18n/Message';

export function NotAvailablePage({ titleKeys }: { titleKeys: string[] }) {
  return (
    <>
      <PageHeader titleKeys={titleKeys} />
      <Alert id="pageNotAvailable" severity="info">
        <Message id="PageNotAvailable" />
      </Alert>
    </>
  );
}
